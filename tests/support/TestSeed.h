#pragma once

#include <cstdio>
#include <cstdlib>
#include <random>

// A new seed each run, printed so that a failure can be replayed with
// PINTU_TEST_SEED=<seed>.
inline unsigned TestSeed() {
  static const unsigned seed = [] {
    const char* given = std::getenv("PINTU_TEST_SEED");
    const unsigned s = given && *given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10))
                                       : static_cast<unsigned>(std::random_device{}());
    std::printf("seed %u (replay with PINTU_TEST_SEED=%u)\n", s, s);
    return s;
  }();
  return seed;
}
