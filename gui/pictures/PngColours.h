#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gui/pictures/ColourProfile.h"

// What brings a PNG's colours to sRGB where the PNG gives no profile, only
// its gamma (gAMA) and perhaps its primaries and white (cHRM, else sRGB's).
// They are read from the file's first bytes, where they come before the
// picture's data. It serves systems whose own reader does not convert such
// a PNG.
//
// It gives nothing for:
// - a PNG that holds a profile (iCCP, which the system's reader gives);
// - a PNG that says it is sRGB (sRGB);
// - a PNG with no gamma, or whose numbers mean sRGB as stored;
// - any other file.
std::optional<ColoursToSrgb> PngColours(std::span<const std::uint8_t> head);
