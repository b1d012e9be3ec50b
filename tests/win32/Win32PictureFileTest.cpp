// Your own pictures on Windows: read with the system's imaging component,
// turned upright, cut to the centre square and scaled; refused with the
// same reasons as elsewhere, and Windows' own kinds of file that are no
// picture (folders, devices, pipes, a file another program holds) too.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gui/pictures/Refusal.h"
#include "gui/raster/Exception.h"
#include "gui/services/ScreenDetail.h"
#include "gui/win32/LongPath.h"
#include "gui/win32/PictureFile.h"
#include "gui/win32/Text.h"
#include "gui/win32/Windows.h"
#include "tests/support/CutShortCases.h"
#include "tests/support/EmbeddedProfile.h"
#include "tests/support/GifFile.h"
#include "tests/support/Pixels.h"
#include "tests/support/ProfileBytes.h"
#include "tests/support/ReadOutcome.h"

namespace {

using Colour = std::array<BYTE, 4>;  // blue, green, red, alpha
constexpr Colour kRed{0, 0, 255, 255}, kGreen{0, 200, 0, 255}, kBlue{255, 0, 0, 255};

// The detail of the screen the tests run on, which pictures are read at.
int SystemDetail() { return DetailForRatio(GetDpiForSystem() / 96.0); }

std::vector<BYTE> ReadAll(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  std::vector<BYTE> bytes(GetFileSize(file, nullptr));
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  return bytes;
}

void WriteAll(const std::wstring& path, const std::vector<BYTE>& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

class Win32Pictures : public ::testing::Test {
 protected:
  Win32Pictures() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder = std::wstring(temp) + L"pintu-pictures-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
  }
  ~Win32Pictures() override {
    factory->Release();
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = folder + L"\\" + found.cFileName;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          RemoveDirectoryW(name.c_str());
        else
          DeleteFileW(name.c_str());
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
  }

  std::wstring Path(const wchar_t* name) const { return folder + L"\\" + name; }
  std::string File(const wchar_t* name) const { return Utf8(Path(name)); }

  // A picture of |w| x |h|, each pixel |pixel|'s, in the system's encoding
  // for |container|.
  void Write(const wchar_t* name, int w, int h, const std::function<Colour(int, int)>& pixel,
             const GUID& container = GUID_ContainerFormatPng,
             const WICPixelFormatGUID& stored = GUID_WICPixelFormat32bppBGRA) {
    std::vector<BYTE> bits(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Colour c = pixel(x, y);
        std::copy(c.begin(), c.end(), bits.begin() + (std::ptrdiff_t(y) * w + x) * 4);
      }
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* options = nullptr;
    WICPixelFormatGUID format = stored;
    IWICBitmap* source = nullptr;
    ASSERT_TRUE(SUCCEEDED(factory->CreateStream(&stream)) &&
                SUCCEEDED(stream->InitializeFromFilename(Path(name).c_str(), GENERIC_WRITE)) &&
                SUCCEEDED(factory->CreateEncoder(container, nullptr, &encoder)) &&
                SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
                SUCCEEDED(encoder->CreateNewFrame(&frame, &options)) && SUCCEEDED(frame->Initialize(options)) &&
                SUCCEEDED(frame->SetSize(UINT(w), UINT(h))) && SUCCEEDED(frame->SetPixelFormat(&format)));
    if (format == GUID_WICPixelFormat32bppBGRA) {
      ASSERT_TRUE(SUCCEEDED(frame->WritePixels(UINT(h), UINT(w) * 4, UINT(bits.size()), bits.data())));
    } else if (format == GUID_WICPixelFormat64bppRGBA) {
      // Sixteen bits a channel, red first, each byte widened; no converter
      // of every system makes them.
      std::vector<std::uint16_t> wide(bits.size());
      for (std::size_t i = 0; i < bits.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c) wide[i + c] = std::uint16_t(bits[i + (c == 3 ? 3 : 2 - c)] * 257);
      ASSERT_TRUE(SUCCEEDED(
          frame->WritePixels(UINT(h), UINT(w) * 8, UINT(wide.size() * 2), reinterpret_cast<BYTE*>(wide.data()))));
    } else {
      // The encoder takes another format (JPEG has no alpha): converted.
      ASSERT_TRUE(SUCCEEDED(factory->CreateBitmapFromMemory(UINT(w), UINT(h), GUID_WICPixelFormat32bppBGRA, UINT(w) * 4,
                                                            UINT(bits.size()), bits.data(), &source)));
      IWICFormatConverter* converter = nullptr;
      ASSERT_TRUE(SUCCEEDED(factory->CreateFormatConverter(&converter)));
      ASSERT_TRUE(SUCCEEDED(
          converter->Initialize(source, format, WICBitmapDitherTypeNone, nullptr, 0, WICBitmapPaletteTypeCustom)));
      ASSERT_TRUE(SUCCEEDED(frame->WriteSource(converter, nullptr)));
      converter->Release();
      source->Release();
    }
    ASSERT_TRUE(SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit()));
    options->Release();
    frame->Release();
    encoder->Release();
    stream->Release();
  }

  std::wstring folder;
  IWICImagingFactory* factory = nullptr;
  std::unique_ptr<PictureFiles> pictures = MakeWin32PictureFiles();
};

TEST_F(Win32Pictures, ASquareOfTheBoardsPixelsIsTakenPixelForPixel) {
  const int side = 360 * SystemDetail();
  Write(L"square.png", side, side, [](int x, int y) { return Colour{BYTE(x), BYTE(y), 0x80, 255}; });
  TBitmap read;
  pictures->Read(File(L"square.png"), 360, SystemDetail(), read);
  ASSERT_EQ(read.DeviceWidth(), side);
  ASSERT_EQ(read.Width(), 360);
  TBitmap expected;
  expected.SetDetail(SystemDetail());
  expected.SetSize(360, 360);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      std::uint8_t* p = expected.Scanline(y) + std::size_t(x) * 3;
      p[0] = BYTE(x), p[1] = BYTE(y), p[2] = 0x80;
    }
  EXPECT_TRUE(read == expected);
}

TEST_F(Win32Pictures, ALandscapeIsCutToItsCentreAndScaled) {
  // Red in the outer quarters, which the centre square leaves out.
  Write(L"wide.png", 800, 400, [](int x, int) { return x < 200 || x >= 600 ? kRed : kBlue; });
  TBitmap read;
  pictures->Read(File(L"wide.png"), 360, SystemDetail(), read);
  EXPECT_EQ(read.Width(), 360);
  for (auto [x, y] : {std::pair{0, 0}, {359, 180}, {180, 359}}) EXPECT_EQ(read.Pixel(x, y), RGB(0, 0, 255));
}

// A JPEG's EXIF block that says how it was stored: |orientation|, 1 to 8.
std::vector<BYTE> ExifOrientation(BYTE orientation) {
  return {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,                  // APP1 of 34 bytes
          'M',  'M',  0x00, 0x2A, 0,   0,   0,   8,                          // big-endian, the first IFD at 8
          0,    1,                                                           // one entry:
          0x01, 0x12, 0x00, 0x03, 0,   0,   0,   1,   0, orientation, 0, 0,  // orientation, a short
          0,    0,    0,    0};                                              // no next IFD
}

char ColourOf(TColor c) {
  const int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
  if (r > 150 && g < 110 && b < 110) return 'r';
  if (g > 120 && r < 110 && b < 110) return 'g';
  if (b > 150 && r < 110 && g < 110) return 'b';
  return '?';
}

TEST_F(Win32Pictures, APhotoIsTurnedUprightAsItsOrientationSays) {
  // Stored 90 x 60: red in the left third, green along the top of the rest.
  Write(
      L"stored.jpg", 90, 60, [](int x, int y) { return x < 30   ? kRed
                                                       : y < 20 ? kGreen
                                                                : kBlue; },
      GUID_ContainerFormatJpeg);
  const std::vector<BYTE> jpeg = ReadAll(Path(L"stored.jpg"));
  // The colours at the middle of the square's left, top, right and bottom
  // sides, upright.
  const struct {
    BYTE orientation;
    const char* sides;
  } cases[] = {{1, "rgbb"}, {2, "bgrb"}, {3, "bbrg"}, {4, "rbbg"}, {5, "grbb"}, {6, "brgb"}, {7, "bbgr"}, {8, "gbbr"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("orientation " + std::to_string(c.orientation));
    std::vector<BYTE> turned(jpeg.begin(), jpeg.begin() + 2);  // the start of image
    const std::vector<BYTE> exif = ExifOrientation(c.orientation);
    turned.insert(turned.end(), exif.begin(), exif.end());
    turned.insert(turned.end(), jpeg.begin() + 2, jpeg.end());
    WriteAll(Path(L"turned.jpg"), turned);
    TBitmap read;
    pictures->Read(File(L"turned.jpg"), 360, SystemDetail(), read);
    const std::string sides{ColourOf(read.Pixel(10, 180)), ColourOf(read.Pixel(180, 10)),
                            ColourOf(read.Pixel(350, 180)), ColourOf(read.Pixel(180, 350))};
    EXPECT_EQ(sides, c.sides);
  }
}

TEST_F(Win32Pictures, ATransparentPictureIsLaidOnWhite) {
  // Hidden black under the clear left half, opaque blue on the right.
  Write(L"clear.png", 40, 40, [](int x, int) { return x < 20 ? Colour{0, 0, 0, 0} : kBlue; });
  TBitmap read;
  pictures->Read(File(L"clear.png"), 360, SystemDetail(), read);
  EXPECT_EQ(read.Pixel(10, 180), clWhite);
  EXPECT_EQ(read.Pixel(350, 180), RGB(0, 0, 255));
}

// A GIF's first frame lies where it says on the whole canvas, and what it
// does not cover is clear, laid on white, as the other readers show it.
TEST_F(Win32Pictures, AGifsFirstFrameLiesWhereItSaysOnItsCanvas) {
  const int canvas = 30, left = 5, top = 3, w = 10, h = 20;
  WriteAll(Path(L"part.gif"),
           GifFile(
               w, h, [](int, int y) { return y < 10 ? 0xFF0000u : 0x00C800u; }, GifCanvas{canvas, canvas, left, top}));
  TBitmap read;
  pictures->Read(File(L"part.gif"), canvas, 1, read);
  ASSERT_EQ(read.Width(), canvas);
  int wrong = 0;
  for (int y = 0; y < canvas; ++y)
    for (int x = 0; x < canvas; ++x) {
      const bool inside = x >= left && x < left + w && y >= top && y < top + h;
      const TColor expected = !inside ? clWhite : y < top + 10 ? RGB(255, 0, 0) : RGB(0, 200, 0);
      wrong += read.Pixel(x, y) != expected;
    }
  EXPECT_EQ(wrong, 0) << "pixels unlike the frame on its canvas; at (0, 0) " << std::hex << read.Pixel(0, 0);
}

// The colour a clear pixel hides must not bleed into the edges of what is
// opaque beside it. Scaled premultiplied, every pixel is the blue laid on
// white in some measure, with as much red as green; hidden red would show
// as more red. This holds across every edge, whatever the scale.
TEST_F(Win32Pictures, TheColourAClearPixelHidesDoesNotBleedIntoTheEdges) {
  // A clear ring around an opaque blue square, hiding red.
  Write(L"ring.png", 40, 40, [](int x, int y) {
    const bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
    return inside ? kBlue : Colour{0, 0, 255, 0};
  });
  for (const int side : {360, 200}) {
    SCOPED_TRACE(side);
    TBitmap read;
    pictures->Read(File(L"ring.png"), side, SystemDetail(), read);
    int bled = 0;
    for (int y = 0; y < read.Height(); ++y)
      for (int x = 0; x < read.Width(); ++x) {
        const TColor c = read.Pixel(x, y);
        bled += RedOf(c) > GreenOf(c) + 1;
      }
    EXPECT_EQ(bled, 0) << "pixels with the hidden red in them";
    EXPECT_EQ(read.Pixel(2, side / 2), clWhite);
    EXPECT_EQ(read.Pixel(side / 2, side / 2), RGB(0, 0, 255));
  }
}

TEST_F(Win32Pictures, ANameInAnyScriptOpens) {
  Write(L"拼圖-café-Ελλάδα.png", 40, 40, [](int, int) { return kGreen; });
  TBitmap read;
  pictures->Read(File(L"拼圖-café-Ελλάδα.png"), 360, SystemDetail(), read);
  EXPECT_EQ(read.Pixel(180, 180), RGB(0, 200, 0));
}

// A picture with a colour profile shows the colours the profile means, in
// sRGB, as on Linux: the same profiles as the Linux reader's test, put in a
// PNG and a JPEG (whose reader on some systems gives no profile). Each
// colour read as it is from the same picture with no profile is what the
// profile means.
// A picture deep in folders, its path longer than the system's old limit,
// as a dialog or a drop hands it over: without the prefix that lifts the
// limit, it would be "no such file".
TEST_F(Win32Pictures, APictureWhosePathIsLongerThanTheOldLimitOpens) {
  Write(L"deep.png", 360, 360, [](int x, int) { return x < 180 ? kRed : kBlue; });
  std::wstring deep = L"\\\\?\\" + folder;
  std::vector<std::wstring> folders;
  for (int i = 0; i < 3; ++i) {
    deep += L"\\" + std::wstring(100, wchar_t(L'a' + i));
    folders.push_back(deep);
    ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr));
  }
  const std::wstring file = deep + L"\\deep.png";
  ASSERT_TRUE(MoveFileW((L"\\\\?\\" + Path(L"deep.png")).c_str(), file.c_str()));
  const std::string plain = Utf8(file.substr(4));
  ASSERT_GE(plain.size(), std::size_t{MAX_PATH});
  const std::string outcome = ReadOutcome(*pictures, plain);
  DeleteFileW(file.c_str());
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) RemoveDirectoryW(it->c_str());
  EXPECT_EQ(outcome, "accepted");
}

// Paths as the system's file calls take them at any length.
TEST(Win32LongPath, APathOfTheOldLimitOrLongerIsWrittenOutBehindThePrefix) {
  const std::wstring longName(MAX_PATH, L'x');
  wchar_t current[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, current);
  std::wstring here = current;
  if (here.back() != L'\\') here += L'\\';
  const struct {
    int line;
    std::wstring path, expected;
  } cases[] = {
      {__LINE__, L"C:\\pictures\\cat.png", L"C:\\pictures\\cat.png"},
      {__LINE__, L"C:\\" + longName.substr(4), L"C:\\" + longName.substr(4)},  // 259 characters: short enough
      {__LINE__, L"C:\\" + longName, L"\\\\?\\C:\\" + longName},
      {__LINE__, L"\\\\server\\share\\" + longName, L"\\\\?\\UNC\\server\\share\\" + longName},
      // Nothing behind the prefix is resolved: the system would look for
      // a folder named "..".
      {__LINE__, L"C:/pictures/../" + longName, L"\\\\?\\C:\\" + longName},
      {__LINE__, longName, L"\\\\?\\" + here + longName},
      {__LINE__, L"\\\\?\\C:\\" + longName, L"\\\\?\\C:\\" + longName},
      {__LINE__, L"\\\\.\\NUL", L"\\\\.\\NUL"},
      {__LINE__, L"NUL", L"NUL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Utf8(LongPath(c.path)), Utf8(c.expected));
  }
}

TEST_F(Win32Pictures, ColoursAreShownAsTheirProfileMeansThem) {
  // Stripes, each read at its middle, where a JPEG's blocks keep it flat.
  const std::array<Colour, 4> stripes{
      Colour{50, 100, 200, 255}, {100, 200, 50, 255}, {220, 60, 30, 255}, {128, 128, 128, 255}};
  const struct {
    const ProfileColours& colours;
    bool asItIs;
  } profiles[] = {
      {kDisplayP3, false},  {kLinearSrgb, false},  {kGamma18Srgb, false},
      {kGamma22Srgb, true}, {kGamma22Table, true}, {kSrgb, true},
  };
  const struct {
    const wchar_t* name;
    GUID container;
    std::vector<BYTE> (*tagged)(const std::vector<BYTE>&, const std::vector<BYTE>&);
  } kinds[] = {{L"plain.png", GUID_ContainerFormatPng, PngWithProfile},
               {L"plain.jpg", GUID_ContainerFormatJpeg, JpegWithProfile}};
  for (const auto& kind : kinds) {
    Write(
        kind.name, 360, 360, [&](int x, int) { return stripes[std::size_t(x / 90)]; }, kind.container);
    TBitmap plain;
    pictures->Read(File(kind.name), 360, SystemDetail(), plain);
    const std::vector<BYTE> bytes = ReadAll(Path(kind.name));
    for (const auto& p : profiles) {
      SCOPED_TRACE(Utf8(kind.name) + ", " + p.colours.name);
      WriteAll(Path(L"tagged"), kind.tagged(bytes, ProfileBytes(p.colours)));
      TBitmap read;
      pictures->Read(File(L"tagged"), 360, SystemDetail(), read);
      for (int x = 45; x < 360; x += 90) {
        const TColor stored = plain.Pixel(x, 180), shown = read.Pixel(x, 180);
        const std::array<int, 3> storedRgb{RedOf(stored), GreenOf(stored), BlueOf(stored)};
        const std::array<int, 3> meant = p.asItIs ? storedRgb : ModelSrgb(p.colours, storedRgb);
        SCOPED_TRACE("stored " + std::to_string(storedRgb[0]) + "," + std::to_string(storedRgb[1]) + "," +
                     std::to_string(storedRgb[2]));
        EXPECT_NEAR(RedOf(shown), meant[0], 1);
        EXPECT_NEAR(GreenOf(shown), meant[1], 1);
        EXPECT_NEAR(BlueOf(shown), meant[2], 1);
      }
    }
  }
}

// |v| in 100000ths, as a PNG's chunk holds it.
std::vector<BYTE> Hundred000ths(const std::vector<double>& values) {
  std::vector<BYTE> out;
  for (double v : values) {
    const auto n = static_cast<std::uint32_t>(std::lround(v * 100000));
    out.insert(out.end(), {BYTE(n >> 24), BYTE(n >> 16), BYTE(n >> 8), BYTE(n)});
  }
  return out;
}

// A PNG with no profile but its gamma, and perhaps its primaries and white,
// is shown as those mean its colours, as on Linux; one that also says it
// is sRGB, or whose gamma is the plain 2.2 of sRGB's primaries, as it is.
TEST_F(Win32Pictures, APngsGammaAndPrimariesAreHonouredWithoutAProfile) {
  const std::array<Colour, 4> stripes{
      Colour{50, 100, 200, 255}, {100, 200, 50, 255}, {220, 60, 30, 255}, {128, 128, 128, 255}};
  Write(L"plain.png", 360, 360, [&](int x, int) { return stripes[std::size_t(x / 90)]; });
  const std::vector<BYTE> plain = ReadAll(Path(L"plain.png"));
  const auto gamma = [](const ProfileColours& c) { return Hundred000ths({1 / c.gamma}); };
  const auto primaries = [](const ProfileColours& c) {
    return Hundred000ths({c.white.x, c.white.y, c.red.x, c.red.y, c.green.x, c.green.y, c.blue.x, c.blue.y});
  };
  const struct {
    const char* name;
    std::vector<BYTE> bytes;
    const ProfileColours* meant;  // null: as it is
  } cases[] = {
      {"gamma 1.8", PngWithChunk(plain, "gAMA", gamma(kGamma18Srgb)), &kGamma18Srgb},
      {"P3 at gamma 2.2", PngWithChunk(PngWithChunk(plain, "cHRM", primaries(kP3Gamma22)), "gAMA", gamma(kP3Gamma22)),
       &kP3Gamma22},
      {"gamma 2.2", PngWithChunk(plain, "gAMA", gamma(kGamma22Srgb)), nullptr},
      {"gamma 1.8, and sRGB", PngWithChunk(PngWithChunk(plain, "gAMA", gamma(kGamma18Srgb)), "sRGB", {0}), nullptr},
  };
  TBitmap stored;
  pictures->Read(File(L"plain.png"), 360, 1, stored);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteAll(Path(L"tagged.png"), c.bytes);
    TBitmap read;
    pictures->Read(File(L"tagged.png"), 360, 1, read);
    for (int x = 45; x < 360; x += 90) {
      const TColor was = stored.Pixel(x, 180), shown = read.Pixel(x, 180);
      const std::array<int, 3> storedRgb{RedOf(was), GreenOf(was), BlueOf(was)};
      const std::array<int, 3> meant = c.meant ? ModelSrgb(*c.meant, storedRgb) : storedRgb;
      EXPECT_NEAR(RedOf(shown), meant[0], 1) << "at " << x;
      EXPECT_NEAR(GreenOf(shown), meant[1], 1) << "at " << x;
      EXPECT_NEAR(BlueOf(shown), meant[2], 1) << "at " << x;
    }
  }
}

// A BMP header that claims |w| x |h| pixels, with none after it.
std::vector<BYTE> ClaimingBmp(LONG w, LONG h) {
  BITMAPINFOHEADER info{sizeof info, w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  BITMAPFILEHEADER head{0x4D42, 0, 0, 0, sizeof head + sizeof info};
  head.bfSize = head.bfOffBits + DWORD(w) * DWORD(h) * 3;
  std::vector<BYTE> out(sizeof head + sizeof info);
  std::memcpy(out.data(), &head, sizeof head);
  std::memcpy(out.data() + sizeof head, &info, sizeof info);
  return out;
}

// A file that stops before its picture does is refused with the same
// words as on the other systems, wherever it stops, its end marker missing
// too, whatever the system's decoder would make of it. Bytes after a whole
// file's end (cameras write them) change nothing, nor does the check touch
// a kind it does not know.
TEST_F(Win32Pictures, AFileThatEndsBeforeItsPictureIsRefusedAndBytesAfterItsEndAreNot) {
  const auto tagged = [](int x, int y) { return Colour{BYTE(x), BYTE(y), BYTE((x + y) % 256), 255}; };
  Write(L"whole.jpg", 400, 300, tagged, GUID_ContainerFormatJpeg);
  Write(L"whole.png", 120, 90, tagged);
  Write(L"whole.tif", 120, 90, tagged, GUID_ContainerFormatTiff);
  WriteAll(Path(L"whole.gif"), GifFile(120, 90, [](int x, int y) {
             return x < 60 ? 0xFF0000u : y < 45 ? 0x00C800u : 0x0000FFu;
           }));
  std::vector<BYTE> after{'a', ' ', 'c', 'a', 'm', 'e', 'r', 'a', '\'', 's', ' ', 'n', 'o', 't', 'e', 's'};
  after.resize(2000);
  for (const std::wstring kind : {L"jpg", L"png", L"gif", L"tif"}) {
    const std::vector<BYTE> whole = ReadAll(Path((L"whole." + kind).c_str()));
    WriteAll(Path((L"half." + kind).c_str()),
             std::vector<BYTE>(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2)));
    std::vector<BYTE> longer = whole;
    longer.insert(longer.end(), after.begin(), after.end());
    WriteAll(Path((L"after." + kind).c_str()), longer);
  }
  const std::vector<BYTE> jpeg = ReadAll(Path(L"whole.jpg"));
  WriteAll(Path(L"noend.jpg"), std::vector<BYTE>(jpeg.begin(), jpeg.end() - 2));  // all but the end marker

  ExpectCutShortOutcomes(
      CutShortCases("tif"), *pictures, refusal::CutShort(),
      [&](const std::string& name) { return File(Wide(name).c_str()); },
      [&](const std::string& path) { return ReadOutcome(*pictures, path); });
}

TEST_F(Win32Pictures, WhatCannotBeUsedIsRefusedWithItsReason) {
  Write(L"whole.png", 50, 50, [](int x, int y) { return Colour{BYTE(x * 5), BYTE(y * 5), 0x80, 255}; });
  const std::vector<BYTE> png = ReadAll(Path(L"whole.png"));
  WriteAll(Path(L"notes.txt"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
  WriteAll(Path(L"cut.png"), std::vector<BYTE>(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2)));
  WriteAll(Path(L"empty.png"), {});
  WriteAll(Path(L"huge.bmp"), ClaimingBmp(30000, 30000));
  WriteAll(Path(L"deep.bmp"), ClaimingBmp(2100, 2100));
  // Eight bytes a pixel as it is decoded: 1500 x 1500 takes 18 MB, not 9.
  Write(
      L"sixteen-bit.png", 1500, 1500,
      [](int x, int y) {
        return Colour{BYTE(x), BYTE(y), 0x80, 255};
      },
      GUID_ContainerFormatPng, GUID_WICPixelFormat64bppRGBA);
  WriteAll(Path(L"held.png"), png);
  CreateDirectoryW(Path(L"folder.png").c_str(), nullptr);
  // Another program holds this one, sharing it with no one.
  HANDLE held = CreateFileW(Path(L"held.png").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::wstring pipeName = L"\\\\.\\pipe\\pintu-test-" + std::to_wstring(GetCurrentProcessId());
  HANDLE pipe =
      CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  const auto limited = MakeWin32PictureFiles({.allocationMegabytes = 16});

  const struct {
    std::string path;
    std::string reason;
    bool limited = false;  // read with the 16 MB limit
  } refused[] = {
      {File(L"missing.png"), refusal::Text(refusal::Reason::NoSuchFile)},
      {File(L"no-folder\\missing.png"), refusal::Text(refusal::Reason::NoSuchFile)},
      {File(L"folder.png"), refusal::Text(refusal::Reason::Folder)},
      {File(L"held.png"), refusal::Text(refusal::Reason::InUse)},
      {File(L"notes.txt"), refusal::Text(refusal::Reason::NotAPicture)},
      {File(L"cut.png"), "it is damaged or cut short"},
      {File(L"empty.png"), refusal::Text(refusal::Reason::EmptyFile)},
      // Refused from the header alone, before a pixel is decoded.
      {File(L"huge.bmp"), refusal::TooManyPixels(30000, 30000, PictureLimits{}.maxPixels)},
      {File(L"deep.bmp"), refusal::TooLarge(17, 16), true},
      {File(L"sixteen-bit.png"), refusal::TooLarge(18, 16), true},
      {"NUL", refusal::Text(refusal::Reason::Device)},
      {"\\\\.\\NUL", refusal::Text(refusal::Reason::Device)},
      {Utf8(pipeName), refusal::Text(refusal::Reason::NamedPipe)},
  };
  const DWORD handles = [] {
    DWORD count = 0;
    GetProcessHandleCount(GetCurrentProcess(), &count);
    return count;
  }();
  for (const auto& r : refused) {
    SCOPED_TRACE(r.path);
    const std::string reason = ReadOutcome(r.limited ? *limited : *pictures, r.path);
    EXPECT_EQ(reason.rfind("Cannot use '" + r.path + "' as the puzzle: " + r.reason, 0), 0u) << reason;
  }
  DWORD after = 0;
  GetProcessHandleCount(GetCurrentProcess(), &after);
  EXPECT_EQ(after, handles) << "a refused file left its handle open";
  CloseHandle(pipe);
  CloseHandle(held);
}

}  // namespace
