/*
 * Reads where a GIF's frame lies on its logical screen from WIC metadata, then copies the frame
 * onto a transparent bitmap of that screen's size. GifScreen's result is the canvas DrawOnCanvas
 * takes: its positive size and non-negative offsets let the clipping there work in unsigned
 * numbers.
 */
#include "gui/win32/GifCanvas.h"

#include <algorithm>

namespace {

// A number from |query|'s metadata by |name|; -1 where it has none.
int MetadataNumber(IWICMetadataQueryReader& query, const wchar_t* name) {
  PROPVARIANT value;
  PropVariantInit(&value);
  int number = -1;
  // Only an unsigned 16-bit value counts, so a number found is 0 to 65535 and never clashes with
  // -1.
  if (SUCCEEDED(query.GetMetadataByName(name, &value)) && value.vt == VT_UI2) number = value.uiVal;
  PropVariantClear(&value);
  return number;
}

}  // namespace

std::optional<LogicalScreen> GifScreen(IWICBitmapDecoder& decoder, IWICBitmapFrameDecode& frame) {
  GUID container{};
  Com<IWICMetadataQueryReader> screen, image;
  if (FAILED(decoder.GetContainerFormat(&container)) || container != GUID_ContainerFormatGif ||
      FAILED(decoder.GetMetadataQueryReader(&screen)) || FAILED(frame.GetMetadataQueryReader(&image)))
    return std::nullopt;
  const int width = MetadataNumber(*screen.p, L"/logscrdesc/Width");
  const int height = MetadataNumber(*screen.p, L"/logscrdesc/Height");
  const int left = MetadataNumber(*image.p, L"/imgdesc/Left"), top = MetadataNumber(*image.p, L"/imgdesc/Top");
  if (width <= 0 || height <= 0 || left < 0 || top < 0) return std::nullopt;
  return LogicalScreen{static_cast<UINT>(width), static_cast<UINT>(height), left, top};
}

HRESULT DrawOnCanvas(IWICImagingFactory& factory, IWICBitmapFrameDecode& frame, const LogicalScreen& canvas,
                     Com<IWICBitmap>& out) {
  UINT width = 0, height = 0;
  Com<IWICFormatConverter> converter;
  HRESULT done = frame.GetSize(&width, &height);
  if (SUCCEEDED(done)) done = factory.CreateFormatConverter(&converter);
  if (SUCCEEDED(done))
    done = converter->Initialize(&frame, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                 WICBitmapPaletteTypeCustom);
  if (SUCCEEDED(done))
    done = factory.CreateBitmap(canvas.width, canvas.height, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad, &out);
  // Held to the canvas, so that the unsigned subtractions below cannot wrap: on a canvas 100 wide,
  // a left of 120 becomes 100 and leaves a width of 0.
  const UINT left = std::min(static_cast<UINT>(canvas.left), canvas.width);
  const UINT top = std::min(static_cast<UINT>(canvas.top), canvas.height);
  // In the frame's own pixels: one 50 wide at left 80 on a canvas of 100 gives its first 20
  // columns.
  const WICRect shown{0, 0, static_cast<INT>(std::min(width, canvas.width - left)),
                      static_cast<INT>(std::min(height, canvas.height - top))};
  const WICRect whole{0, 0, static_cast<INT>(canvas.width), static_cast<INT>(canvas.height)};
  Com<IWICBitmapLock> lock;
  if (SUCCEEDED(done)) done = out->Lock(&whole, WICBitmapLockWrite, &lock);
  UINT stride = 0, size = 0;
  BYTE* pixels = nullptr;
  if (SUCCEEDED(done)) done = lock->GetStride(&stride);
  if (SUCCEEDED(done)) done = lock->GetDataPointer(&size, &pixels);
  if (FAILED(done)) return done;
  // All zero is transparent in premultiplied colour, and stays wherever the frame does not reach.
  std::fill_n(pixels, size, BYTE{0});
  if (shown.Width == 0 || shown.Height == 0) return S_OK;
  BYTE* const at = pixels + std::size_t{top} * stride + std::size_t{left} * 4;
  // The canvas's stride puts each row under the last; the size is what remains of the buffer from
  // |at|.
  return converter->CopyPixels(&shown, stride, size - static_cast<UINT>(at - pixels), at);
}
