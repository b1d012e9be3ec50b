// Promises kept when memory runs out: a bitmap's resize or copy that cannot
// allocate throws and leaves the bitmap exactly as it was, and a form is
// built from its description whole or not at all.

#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "assets/Embedded.h"
#include "gui/form/FormBuilder.h"
#include "gui/raster/Bitmap.h"
#include "gui/raster/Canvas.h"
#include "tests/support/Pixels.h"
#include "tests/support/RefusedAllocations.h"

namespace {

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

// A form of every kind of setting: texts, a list, pictures shared by two
// controls and the form's icon, events.
struct EveryKind : TForm {
  EveryKind() : TForm(nullptr) {}
  TImage* Image1 = nullptr;
  TImage* Image2 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TButton* Button1 = nullptr;
  void Click(TObject*) {}
  void Open(TObject*, const std::vector<std::string>&) {}
};

const FormClass& EveryKindClass() {
  static const FormClass c = [] {
    FormClass c;
    c.className = "TEveryKind";
    c.controls = {{"Image1", ControlField<&EveryKind::Image1>()},
                  {"Image2", ControlField<&EveryKind::Image2>()},
                  {"ComboBox1", ControlField<&EveryKind::ComboBox1>()},
                  {"Button1", ControlField<&EveryKind::Button1>()}};
    c.handlers = {{"Click", Handler<&EveryKind::Click>()}, {"Open", Handler<&EveryKind::Open>()}};
    c.pictures = {{"puzzle", embedded::PuzzlePicture()}};
    return c;
  }();
  return c;
}

// Texts longer than a string holds in itself, so that copying one allocates.
constexpr const char* kEveryKind =
    "object Form9: TEveryKind\n"
    "  Caption = 'a caption longer than a string holds in itself'\n"
    "  Font.Name = 'a font name longer than a string holds in itself'\n"
    "  Icon = 'puzzle'\n"
    "  OnOpenFiles = Open\n"
    "  object Image1: TImage\n"
    "    AutoSize = True\n"
    "    Picture = 'puzzle'\n"
    "  end\n"
    "  object Image2: TImage\n"
    "    Picture = 'puzzle'\n"
    "  end\n"
    "  object ComboBox1: TComboBox\n"
    "    Items = ('the first entry of the list, a long one' 'the second entry of the list, a long one')\n"
    "    ItemIndex = 1\n"
    "  end\n"
    "  object Button1: TButton\n"
    "    Caption = 'a button caption longer than a string holds'\n"
    "    OnClick = Click\n"
    "  end\n"
    "end\n";

// Wherever memory runs out while a form is built, the form is left as it
// was: the builder checks and prepares everything first, and from there
// on nothing that it does can fail.
TEST(Allocation, AFormIsBuiltWholeOrNotAtAll) {
  for (long n = 1;; ++n) {
    EveryKind form;
    bool refused = false;
    {
      const RefuseAllocationNumber refuse(n);
      try {
        LoadForm(form, kEveryKind, EveryKindClass());
      } catch (const std::bad_alloc&) {
      }
      refused = refuse.Refused();
    }
    if (!refused) {  // every allocation was made: the form is whole
      EXPECT_EQ(form.Name, "Form9");
      EXPECT_EQ(form.Controls().size(), 4u);
      ASSERT_NE(form.Button1, nullptr);
      EXPECT_TRUE(form.Button1->OnClick);
      EXPECT_EQ(form.ComboBox1->Items.size(), 2u);
      EXPECT_EQ(form.Image1->Width, 360);
      EXPECT_TRUE(form.Image1->Picture.Bitmap() == form.Image2->Picture.Bitmap());
      EXPECT_TRUE(form.Icon.HasGraphic());
      std::printf("built after %ld allocations\n", n - 1);
      break;
    }
    SCOPED_TRACE(::testing::Message() << "allocation " << n << " refused");
    EXPECT_TRUE(form.Name.empty());
    EXPECT_TRUE(form.Caption.empty());
    EXPECT_EQ(form.Font.Name, TFont().Name);
    EXPECT_TRUE(form.Controls().empty());
    EXPECT_EQ(form.Button1, nullptr);
    EXPECT_FALSE(form.OnOpenFiles);
    EXPECT_FALSE(form.Icon.HasGraphic());
    if (::testing::Test::HasFailure()) break;  // one refusal's report is enough
  }
}

}  // namespace
