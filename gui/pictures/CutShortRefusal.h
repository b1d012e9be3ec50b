#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "gui/pictures/PictureLimits.h"

// Why a picture file is refused before it is decoded because it ends
// before its picture does, in the refusal's words (refusal::CutShort()),
// or empty when it may be decoded. Every front end asks this before its
// decoder starts, because decoders differ on such a file. Some make up the
// missing end and show the rest grey or blank; others fail in words of
// their own.
std::string CutShortRefusal(std::span<const std::uint8_t> file);

// Fills |into| with the file's bytes from |offset| on, as far as they go,
// and says how many it read; 0 at the file's end, or where it cannot read.
using ReadFileAt = std::function<std::size_t(std::uint64_t offset, std::span<std::uint8_t> into)>;

// The same for a file of |size| bytes that |readAt| reads. Its first bytes
// are read alone, and they are enough for a small file or a kind the check
// does not know. The rest is read only where the first bytes leave the end
// to find. A file is held in memory no longer than the check takes, and
// never beyond what |limits| let a decoder hold: a larger one is refused as
// too large.
std::string CutShortRefusal(std::uint64_t size, const ReadFileAt& readAt, const PictureLimits& limits);
