#include "gui/win32/PictureFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "gui/form/Format.h"
#include "gui/form/Texts.h"
#include "gui/pictures/ColourProfile.h"
#include "gui/pictures/CutShortRefusal.h"
#include "gui/pictures/JpegOrientation.h"
#include "gui/pictures/JpegProfile.h"
#include "gui/pictures/PictureSquare.h"
#include "gui/pictures/PngColours.h"
#include "gui/pictures/Refusal.h"
#include "gui/raster/Exception.h"
#include "gui/win32/Com.h"
#include "gui/win32/GifCanvas.h"
#include "gui/win32/LongPath.h"
#include "gui/win32/Text.h"
#include "gui/win32/Windows.h"

namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  throw Exception(refusal::Message(path, reason));
}

// Windows' number for an error it has no words for, as text.
std::string ErrorNumber(const std::string& number) {
  // TRANSLATORS: %s is Windows' number for what went wrong ("5",
  // "0x88982F50"), where the system has no words for it.
  return Format(_("error %s"), {number});
}

// Opens |path| for reading when it is a file on a disk: folders, devices
// (NUL, CON, \\.\...) and pipes are refused with what they are. Others may
// read the file meanwhile. A refusal names the path as the player gave it.
HANDLE OpenRegularFile(const std::string& path) {
  const std::wstring name = LongPath(Wide(path));
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    Refuse(path, refusal::Text(refusal::Reason::Folder));
  HANDLE file =
      CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
      Refuse(path, refusal::Text(refusal::Reason::NoSuchFile));
    if (error == ERROR_SHARING_VIOLATION) Refuse(path, refusal::Text(refusal::Reason::InUse));
    // TRANSLATORS: why a file cannot be read, in the brackets of "it
    // cannot be read (%s)".
    if (error == ERROR_ACCESS_DENIED) Refuse(path, refusal::CannotRead(_("permission denied")));
    Refuse(path, refusal::CannotRead(ErrorNumber(std::to_string(error))));
  }
  const DWORD type = GetFileType(file);
  LARGE_INTEGER size{};
  const bool empty = type == FILE_TYPE_DISK && GetFileSizeEx(file, &size) && size.QuadPart == 0;
  if (type != FILE_TYPE_DISK || empty) {
    CloseHandle(file);
    using refusal::Reason;
    Refuse(path, refusal::Text(empty                    ? Reason::EmptyFile
                               : type == FILE_TYPE_PIPE ? Reason::NamedPipe
                                                        : Reason::Device));
  }
  return file;
}

// The first bytes of |file|, where a JPEG keeps its EXIF block and its
// colour profile: room for the largest EXIF block and a profile of three
// segments after it. The file is read from its start again after.
std::vector<std::uint8_t> Head(HANDLE file) {
  std::vector<std::uint8_t> head(256 * 1024);
  DWORD read = 0;
  if (!ReadFile(file, head.data(), static_cast<DWORD>(head.size()), &read, nullptr)) read = 0;
  head.resize(read);
  SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN);
  return head;
}

// Why |file| is refused as one that ends before its picture does, asked
// before the system's reader is given it, which may make up the missing
// end. The file is read from its start again after.
std::string CutShortRefusalOf(HANDLE file, const PictureLimits& limits) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return {};
  const std::string why = CutShortRefusal(
      static_cast<std::uint64_t>(size.QuadPart),
      [file](std::uint64_t offset, std::span<std::uint8_t> into) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD read = 0;
        const auto asked = static_cast<DWORD>(std::min<std::size_t>(into.size(), 1u << 30));
        return ReadFile(file, into.data(), asked, &read, &at) ? std::size_t{read} : 0;
      },
      limits);
  SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN);
  return why;
}

// How a photo was stored, as its EXIF orientation (1 to 8) says. It is
// read through the system's metadata reader. Where that says nothing, as
// some systems' JPEG reader has none, it is read from the file's own first
// bytes.
int StoredOrientation(IWICBitmapFrameDecode& frame, std::span<const std::uint8_t> head) {
  Com<IWICMetadataQueryReader> query;
  if (FAILED(frame.GetMetadataQueryReader(&query))) return JpegOrientation(head);
  for (const wchar_t* name : {L"System.Photo.Orientation", L"/app1/ifd/{ushort=274}", L"/ifd/{ushort=274}"}) {
    PROPVARIANT value;
    PropVariantInit(&value);
    if (FAILED(query->GetMetadataByName(name, &value))) continue;
    const int orientation = value.vt == VT_UI2 ? value.uiVal : 0;
    PropVariantClear(&value);
    if (orientation >= 1 && orientation <= 8) return orientation;
  }
  return JpegOrientation(head);
}

// The colour profile |frame| holds, as its bytes. It comes from the
// system's reader where that gives one. Some systems' JPEG reader has no
// colour contexts, and others give only EXIF's colour space number, so a
// JPEG's own first bytes are read next. A picture with neither is shown as
// it is.
std::vector<std::uint8_t> StoredProfile(IWICImagingFactory& factory, IWICBitmapFrameDecode& frame,
                                        std::span<const std::uint8_t> head) {
  // Past this a profile is of tables, which are shown as they are anyway.
  constexpr UINT kLargestProfile = 4 << 20;
  // How many contexts there are is asked first; a frame has few.
  UINT count = 0;
  if (FAILED(frame.GetColorContexts(0, nullptr, &count))) count = 0;
  count = std::min(count, 16u);
  std::vector<Com<IWICColorContext>> contexts(count);
  std::vector<IWICColorContext*> asked;
  for (auto& context : contexts) {
    if (FAILED(factory.CreateColorContext(&context))) return JpegProfile(head);
    asked.push_back(context.p);
  }
  UINT given = 0;
  if (count > 0 && SUCCEEDED(frame.GetColorContexts(count, asked.data(), &given)))
    for (UINT i = 0; i < std::min(given, count); ++i) {
      WICColorContextType type{};
      UINT size = 0;
      if (FAILED(asked[i]->GetType(&type)) || type != WICColorContextProfile ||
          FAILED(asked[i]->GetProfileBytes(0, nullptr, &size)) || size == 0 || size > kLargestProfile)
        continue;
      std::vector<std::uint8_t> profile(size);
      if (SUCCEEDED(asked[i]->GetProfileBytes(size, profile.data(), &size)) && size == profile.size()) return profile;
    }
  return JpegProfile(head);
}

// The bytes a pixel of |frame|'s own format takes, as its decoder holds
// the picture: four at least, which every picture is converted to.
int BytesAPixel(IWICImagingFactory& factory, IWICBitmapFrameDecode& frame) {
  WICPixelFormatGUID format{};
  Com<IWICComponentInfo> component;
  Com<IWICPixelFormatInfo> pixel;
  UINT bits = 0;
  if (FAILED(frame.GetPixelFormat(&format)) || FAILED(factory.CreateComponentInfo(format, &component)) ||
      FAILED(component->QueryInterface(IID_PPV_ARGS(&pixel))) || FAILED(pixel->GetBitsPerPixel(&bits)))
    return 4;
  return std::max(4, static_cast<int>((bits + 7) / 8));
}

// What the system says of |error|, in its words.
std::string SystemWords(HRESULT error) {
  wchar_t* words = nullptr;
  const DWORD size =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<LPWSTR>(&words), 0, nullptr);
  std::wstring text(words ? words : L"", size);
  LocalFree(words);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.')) text.pop_back();
  if (!text.empty()) return Utf8(text);
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(error));
  return ErrorNumber(code);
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

  void Read(const std::string& path, int logicalSide, int detail, TBitmap& out) const override {
    const int side = logicalSide * detail;
    HANDLE file = OpenRegularFile(path);
    struct Close {
      HANDLE h;
      ~Close() { CloseHandle(h); }
    } closer{file};
    const std::vector<std::uint8_t> head = Head(file);
    const std::string cutShort = CutShortRefusalOf(file, limits_);

    Com<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
      Refuse(path, refusal::CannotRead(_("the system's picture readers cannot be started")));
    Com<IWICBitmapDecoder> decoder;
    const HRESULT opened = factory->CreateDecoderFromFileHandle(reinterpret_cast<ULONG_PTR>(file), nullptr,
                                                                WICDecodeMetadataCacheOnDemand, &decoder);
    // No reader knows the kind, or one knows it and finds it spoilt: where
    // the file stops short, that is why, in the words every system uses.
    if (opened == WINCODEC_ERR_COMPONENTNOTFOUND) Refuse(path, refusal::Text(refusal::Reason::NotAPicture));
    if (FAILED(opened)) Refuse(path, cutShort.empty() ? refusal::Damaged(SystemWords(opened)) : cutShort);
    Com<IWICBitmapFrameDecode> frame;
    UINT width = 0, height = 0;
    if (FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height))) {
      if (!cutShort.empty()) Refuse(path, cutShort);
      // TRANSLATORS: what is wrong with a picture file, in the brackets of
      // "it is damaged or cut short (%s)".
      Refuse(path, refusal::Damaged(_("its header cannot be read")));
    }
    // A GIF may show its first frame on part of a larger canvas.
    const std::optional<LogicalScreen> canvas = GifScreen(*decoder.p, *frame.p);
    if (canvas) {
      width = canvas->width;
      height = canvas->height;
    }
    if (const std::string why = SizeRefusal(width, height, limits_); !why.empty()) Refuse(path, why);
    // Decoders may hold the whole picture, in its own format.
    if (const std::string why = MemoryRefusal(width, height, limits_, BytesAPixel(*factory.p, *frame.p)); !why.empty())
      Refuse(path, why);
    // Refused only now, so that a picture too large to open says so first.
    if (!cutShort.empty()) Refuse(path, cutShort);

    // The centre square of the upright picture is cut from the stored one
    // and made premultiplied. So what is clear lies on white, and the
    // colour it hides cannot bleed into its neighbours as it is scaled. The
    // square is then scaled with the high-quality scaler, and turned
    // upright last.
    const int orientation = StoredOrientation(*frame.p, head);
    const SquareCut cut = CentreSquare(static_cast<int>(width), static_cast<int>(height), orientation);
    const UINT square = static_cast<UINT>(cut.side);
    const WICRect centre{cut.left, cut.top, cut.side, cut.side};
    Com<IWICBitmap> drawn;
    if (canvas && FAILED(DrawOnCanvas(*factory.p, *frame.p, *canvas, drawn)))
      Refuse(path, refusal::Damaged(_("it could not be decoded")));
    IWICBitmapSource* const whole = canvas ? static_cast<IWICBitmapSource*>(drawn.p) : frame.p;
    Com<IWICBitmapClipper> clipper;
    Com<IWICFormatConverter> converter;
    Com<IWICBitmapScaler> scaler;
    if (FAILED(factory->CreateBitmapClipper(&clipper)) || FAILED(clipper->Initialize(whole, &centre)) ||
        FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(clipper.p, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(factory->CreateBitmapScaler(&scaler)) || FAILED(Scale(*scaler.p, *converter.p, side)))
      Refuse(path, refusal::Text(refusal::Reason::NotAPicture));
    // A square of the board's pixels is taken as it is.
    IWICBitmapSource* const taken =
        square == static_cast<UINT>(side) ? static_cast<IWICBitmapSource*>(converter.p) : scaler.p;
    const UINT stride = static_cast<UINT>(side) * 4;
    std::vector<BYTE> pixels(std::size_t{stride} * static_cast<std::size_t>(side));
    if (FAILED(taken->CopyPixels(nullptr, stride, static_cast<UINT>(pixels.size()), pixels.data())))
      Refuse(path, refusal::Damaged(_("it could not be decoded")));

    // Colours as the picture's profile means them (a phone's Display P3,
    // say), in the sRGB the board shows. The system's own colour transform
    // is not used: some systems' copies colours unchanged.
    // A PNG with no profile may still give its gamma and primaries.
    const std::vector<std::uint8_t> profile = StoredProfile(*factory.p, *frame.p, head);
    if (const auto toSrgb = profile.empty() ? PngColours(head) : ColoursToSrgb::From(profile))
      toSrgb->Convert(pixels.data(), stride, side, side, DecodedPixels::kPremultipliedBgra);
    TakeSquare(pixels.data(), stride, DecodedPixels::kPremultipliedBgra, side, detail, orientation, out);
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
