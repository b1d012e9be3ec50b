#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gui/pictures/ColourProfile.h"

// What brings a PNG's colours to sRGB where the PNG gives no profile, only
// its gamma (gAMA) and perhaps its primaries and white (cHRM, else sRGB's),
// read from the file's first bytes, where these come before the picture's
// data. Nothing for a PNG that holds a profile (iCCP, which the system's
// reader gives) or says it is sRGB (sRGB), one with no gamma, one whose
// numbers mean sRGB as stored, and any other file. For systems whose own
// reader does not convert such a PNG.
std::optional<ColoursToSrgb> PngColours(std::span<const std::uint8_t> head);
