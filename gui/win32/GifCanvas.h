#pragma once

#include <optional>

#include "gui/win32/Com.h"
#include "gui/win32/Windows.h"

// A GIF's logical screen: the size of its canvas, and where its first
// frame lies on it.
struct LogicalScreen {
  UINT width = 0, height = 0;
  int left = 0, top = 0;
};

// The logical screen of the GIF that |decoder| reads, whose canvas its
// first frame may cover only in part. It is empty for any other picture,
// whose frame is the whole of it, and for a GIF that gives no screen.
std::optional<LogicalScreen> GifScreen(IWICBitmapDecoder& decoder, IWICBitmapFrameDecode& frame);

// Draws |frame| into |out| at its place on a clear |canvas|, premultiplied,
// as other readers show such a GIF. What lies past the canvas is left out.
// Returns a failing HRESULT where the system cannot draw it.
HRESULT DrawOnCanvas(IWICImagingFactory& factory, IWICBitmapFrameDecode& frame, const LogicalScreen& canvas,
                     Com<IWICBitmap>& out);
