#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The colour profile a JPEG holds in its APP2 segments, from the file's
// first bytes: each segment a numbered part, put together in their order.
// Nothing where they hold no JPEG, no profile, or a part is missing, twice
// or cut short. For systems whose own reader does not give it.
std::vector<std::uint8_t> JpegProfile(std::span<const std::uint8_t> head);
