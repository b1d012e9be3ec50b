#pragma once

#include <cstdint>

// Colours are 0x00BBGGRR like the platform's own; system colours have the top
// bit set and carry an index that ColorToRGB resolves.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = -1;  // what a pixel outside a bitmap reads as

constexpr TColor kSystemColorFlag = static_cast<TColor>(0x80000000u);
constexpr TColor clWindowText = kSystemColorFlag | 0x08;
constexpr TColor clBtnFace = kSystemColorFlag | 0x0F;

// Resolves a system colour to the plain RGB value it is drawn with.
constexpr TColor ColorToRGB(TColor color) {
  if ((color & kSystemColorFlag) == 0) return color & 0xFFFFFF;
  switch (color & 0xFF) {
    case 0x08: return 0x000000;  // window text
    case 0x0F: return 0xF0F0F0;  // button face
    default: return 0x000000;
  }
}

constexpr std::uint8_t RedOf(TColor rgb) { return rgb & 0xFF; }
constexpr std::uint8_t GreenOf(TColor rgb) { return (rgb >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(TColor rgb) { return (rgb >> 16) & 0xFF; }
constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<TColor>(r | (g << 8) | (b << 16));
}
