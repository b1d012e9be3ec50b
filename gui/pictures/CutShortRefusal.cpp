#include "gui/pictures/CutShortRefusal.h"

#include <algorithm>
#include <new>
#include <vector>

#include "gui/pictures/PictureEnd.h"
#include "gui/pictures/Refusal.h"

namespace {

// Enough for a small picture, and for the header of any kind.
constexpr std::size_t kFirstBytes = 64 * 1024;
static_assert(kFirstBytes >= kPictureEndHeaderBytes);

// Fills |into| with the file's bytes from |offset| on through |readAt|,
// as far as they go: how many it read.
std::size_t Fill(const ReadFileAt& readAt, std::uint64_t offset, std::span<std::uint8_t> into) {
  std::size_t have = 0;
  while (have < into.size()) {
    const std::size_t read = readAt(offset + have, into.subspan(have));
    if (read == 0 || read > into.size() - have) break;
    have += read;
  }
  return have;
}

}  // namespace

std::string CutShortRefusal(std::span<const std::uint8_t> file) {
  return FindPictureEnd(file) == PictureEnd::kCutShort ? refusal::CutShort() : std::string();
}

std::string CutShortRefusal(std::uint64_t size, const ReadFileAt& readAt, const PictureLimits& limits) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(size, kFirstBytes)));
  const std::size_t first = Fill(readAt, 0, bytes);
  // What was not read is no part of the file: it ended sooner than it said.
  const bool endedSooner = first < bytes.size();
  bytes.resize(first);
  // The walk reads forward only, so first bytes that reach the end, or
  // show no kind the check knows, answer for the whole file.
  if (endedSooner || first == size || FindPictureEnd(bytes) != PictureEnd::kCutShort) return CutShortRefusal(bytes);
  const auto megabytes = static_cast<std::int64_t>((size + (1 << 20) - 1) >> 20);
  if (megabytes > limits.decoderMegabytes) return refusal::TooLarge(megabytes, limits.decoderMegabytes);
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return refusal::Text(refusal::Reason::NoMemory);
  }
  bytes.resize(first + Fill(readAt, first, std::span(bytes).subspan(first)));
  return CutShortRefusal(bytes);
}
