#include "gui/win32/PictureFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "gui/Exception.h"
#include "gui/ScreenDetail.h"
#include "gui/win32/Text.h"
#include "gui/win32/Windows.h"

namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  throw Exception("Cannot use '" + path + "' as the puzzle: " + reason + ".");
}

// Releases a COM object when it goes out of scope.
template <class T>
struct Com {
  T* p = nullptr;
  ~Com() {
    if (p) p->Release();
  }
  T** operator&() { return &p; }
  T* operator->() const { return p; }
};

// Opens |path| for reading when it is a file on a disk: folders, devices
// (NUL, CON, \\.\...) and pipes are refused with what they are. Others may
// read the file meanwhile.
HANDLE OpenRegularFile(const std::string& path) {
  const std::wstring name = Wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    Refuse(path, "it is a folder, not a picture");
  HANDLE file =
      CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) Refuse(path, "there is no such file");
    if (error == ERROR_SHARING_VIOLATION) Refuse(path, "another program is using it");
    if (error == ERROR_ACCESS_DENIED) Refuse(path, "it cannot be read (permission denied)");
    Refuse(path, "it cannot be read (error " + std::to_string(error) + ")");
  }
  const DWORD type = GetFileType(file);
  if (type != FILE_TYPE_DISK) {
    CloseHandle(file);
    Refuse(path, type == FILE_TYPE_PIPE ? "it is a named pipe, not a file" : "it is a device, not a file");
  }
  return file;
}

// The high-quality cubic scaler (Windows 10 on; our headers lack its name),
// else Fant's, which averages by area.
HRESULT Scale(IWICBitmapScaler& scaler, IWICBitmapSource& from, int side) {
  constexpr auto kHighQualityCubic = static_cast<WICBitmapInterpolationMode>(4);
  const UINT to = static_cast<UINT>(side);
  const HRESULT cubic = scaler.Initialize(&from, to, to, kHighQualityCubic);
  return SUCCEEDED(cubic) ? cubic : scaler.Initialize(&from, to, to, WICBitmapInterpolationModeFant);
}

class Win32PictureFiles : public PictureFiles {
 public:
  explicit Win32PictureFiles(PictureLimits limits) : limits_(limits) {}

  void Read(const std::string& path, int logicalSide, TBitmap& out) const override {
    const int detail = ScreenDetail();
    const int side = logicalSide * detail;
    HANDLE file = OpenRegularFile(path);
    struct Close {
      HANDLE h;
      ~Close() { CloseHandle(h); }
    } closer{file};

    Com<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
      Refuse(path, "the system's picture readers cannot be started");
    Com<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromFileHandle(reinterpret_cast<ULONG_PTR>(file), nullptr,
                                                    WICDecodeMetadataCacheOnDemand, &decoder)))
      Refuse(path, "it is not a picture this program can read");
    Com<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, &frame))) Refuse(path, "it is not a picture this program can read");
    UINT width = 0, height = 0;
    if (FAILED(frame->GetSize(&width, &height))) Refuse(path, "it is not a picture this program can read");
    if (width == 0 || height == 0) Refuse(path, "the picture is empty");
    if (std::int64_t{width} * height > limits_.maxPixels)
      Refuse(path, "it is " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels, more than can be read safely (" + std::to_string(limits_.maxPixels / 1000000) +
                       " megapixels at most)");

    // The centre square, scaled with the high-quality scaler, then made
    // premultiplied so that what is clear lies on white.
    const UINT square = std::min(width, height);
    const WICRect centre{static_cast<INT>((width - square) / 2), static_cast<INT>((height - square) / 2),
                         static_cast<INT>(square), static_cast<INT>(square)};
    Com<IWICBitmapClipper> clipper;
    Com<IWICBitmapScaler> scaler;
    Com<IWICFormatConverter> converter;
    if (FAILED(factory->CreateBitmapClipper(&clipper)) || FAILED(clipper->Initialize(frame.p, &centre)) ||
        FAILED(factory->CreateBitmapScaler(&scaler)) || FAILED(Scale(*scaler.p, *clipper.p, side)) ||
        FAILED(factory->CreateFormatConverter(&converter)) ||
        // A square of the board's pixels is taken as it is.
        FAILED(converter->Initialize(
            square == static_cast<UINT>(side) ? static_cast<IWICBitmapSource*>(clipper.p) : scaler.p,
            GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0, WICBitmapPaletteTypeCustom)))
      Refuse(path, "it could not be decoded");
    const UINT stride = static_cast<UINT>(side) * 4;
    std::vector<BYTE> pixels(std::size_t{stride} * static_cast<std::size_t>(side));
    if (FAILED(converter->CopyPixels(nullptr, stride, static_cast<UINT>(pixels.size()), pixels.data())))
      Refuse(path, "it could not be decoded (it may be damaged)");

    TBitmap read;
    read.SetDetail(detail);
    read.SetSize(logicalSide, logicalSide);
    for (int y = 0; y < side; ++y) {
      const BYTE* in = pixels.data() + std::size_t{stride} * static_cast<std::size_t>(y);
      std::uint8_t* row = read.Scanline(y);
      for (int x = 0; x < side; ++x, in += 4, row += 3)
        for (int c = 0; c < 3; ++c) row[c] = static_cast<std::uint8_t>(in[c] + (255 - in[3]));  // over white
    }
    out.Assign(std::move(read));
  }

  std::vector<std::string> Patterns() const override {
    std::vector<std::string> patterns;
    for (const char* p :
         {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif", "*.tif", "*.tiff", "*.heic", "*.webp", "*.avif"})
      patterns.push_back(p);
    return patterns;
  }

 private:
  PictureLimits limits_;
};

}  // namespace

std::unique_ptr<PictureFiles> MakeWin32PictureFiles(PictureLimits limits) {
  return std::make_unique<Win32PictureFiles>(limits);
}
