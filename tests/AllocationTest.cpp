// Bitmaps keep their promises when memory runs out: a resize or a copy that
// cannot allocate throws and leaves the bitmap exactly as it was.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>

#include "gui/raster/Bitmap.h"
#include "gui/raster/Canvas.h"
#include "tests/Pixels.h"

namespace {

// While set, every allocation of at least this many bytes fails.
std::size_t g_refuse_from = 0;

}  // namespace

// The replacements pair malloc with free; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (g_refuse_from != 0 && size >= g_refuse_from) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The no-throw form too (GoogleTest uses it): whatever the deletes free
// must come from malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_refuse_from != 0 && size >= g_refuse_from) return nullptr;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

class RefuseLargeAllocations {
 public:
  explicit RefuseLargeAllocations(std::size_t bytes) { g_refuse_from = bytes; }
  ~RefuseLargeAllocations() { g_refuse_from = 0; }
};

TEST(Allocation, AFailedResizeOrCopyLeavesTheBitmapAsItWas) {
  TBitmap small(5, 3), large(60, 40);
  FillTagged(small);
  FillTagged(large);
  TBitmap before;
  before.Assign(small);
  const std::vector<std::function<void()>> changes = {
      [&] { small.Assign(large); },
      [&] { small.SetSize(60, 40); },
      [&] { small.SetWidth(600); },
      [&] { small.SetHeight(400); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "change " << i);
    {
      RefuseLargeAllocations refuse(1000);
      EXPECT_THROW(changes[i](), std::bad_alloc);
    }
    EXPECT_EQ(small.Width(), 5);
    EXPECT_EQ(small.Height(), 3);
    EXPECT_EQ(small.Pitch(), before.Pitch());
    EXPECT_TRUE(small == before);
    small.Canvas().Pixels[4][2] = clWhite;  // the last pixel is still writable
    small.Assign(before);
  }
}

}  // namespace
