// What the front ends share below them:
// - the screen's detail as the form holds it;
// - the scaled picture a fractional scale paints;
// - a picture's centre square laid on white;
// - held keys and device positions;
// - the font's height;
// - the Tab order;
// - which descriptions changed;
// - the open dialog's kinds.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "gui/form/Application.h"
#include "gui/form/Button.h"
#include "gui/form/Form.h"
#include "gui/form/Image.h"
#include "gui/pictures/PictureSquare.h"
#include "gui/pictures/Refusal.h"
#include "gui/raster/AreaScale.h"
#include "gui/raster/Canvas.h"
#include "gui/services/DescriptionChanges.h"
#include "gui/services/FontHeight.h"
#include "gui/services/Input.h"
#include "gui/services/OpenDialogFilters.h"
#include "gui/services/ScaledPicture.h"
#include "gui/services/TabOrder.h"
#include "gui/services/WholeFile.h"
#include "tests/support/Pixels.h"
#include "tests/support/RecordingView.h"

namespace {

// A form as the application object creates them.
class ThreeImagesForm : public TForm {
 public:
  explicit ThreeImagesForm(TComponent* Owner) : TForm(Owner) {}
};

// A form with three picture controls, as a description would give it.
struct ThreeImages {
  explicit ThreeImages(TComponent* owner = nullptr) : form(owner) {
    for (int tab : {2, -1, 0}) {
      auto image = std::make_unique<TImage>();
      image->TabOrder = tab;
      images.push_back(form.Adopt(std::move(image)));
    }
  }
  TForm form;
  std::vector<TImage*> images;
};

TEST(ScreenDetail, AFormStartsAtItsOwnersDetailAndHandsItToItsPictures) {
  TComponent owner;
  owner.SetScreenDetail(3);
  ThreeImages made(&owner);
  EXPECT_EQ(made.form.ScreenDetail(), 3);
  EXPECT_EQ(made.images[0]->Picture.Bitmap().Detail(), 3) << "a new picture is made at the form's detail";
  EXPECT_EQ(ThreeImages().form.ScreenDetail(), 1) << "without an owner";
  owner.SetScreenDetail(9);
  EXPECT_EQ(owner.ScreenDetail(), TBitmap::kMaxDetail);
}

// The program's own way: the application object asks its back end for
// the screen a window opens on, and creates its forms at that detail.
TEST(ScreenDetail, TheApplicationCreatesFormsAtItsBackEndsDetail) {
  struct OnAFineScreen : Backend {
    void Initialize() override {}
    int ScreenDetail() const override { return 3; }
    void Run(TForm&, const EventDelivery&) override {}
    void ShowError(const std::string&) override {}
  };
  TApplication application(std::make_unique<OnAFineScreen>());
  application.Initialize();
  ThreeImagesForm* form = nullptr;
  application.CreateForm(form);
  EXPECT_EQ(form->ScreenDetail(), 3);
}

TEST(ScreenDetail, AChangeBringsEveryPictureToItKeepingWhatItShows) {
  ThreeImages made;
  TBitmap& bitmap = made.images[0]->Picture.Bitmap();
  bitmap.SetSize(5, 3);
  FillTagged(bitmap);
  TBitmap before;
  before.Assign(bitmap);
  RecordingView view;
  made.images[0]->Attach(&view);

  made.form.SetScreenDetail(2);
  EXPECT_EQ(made.form.ScreenDetail(), 2);
  TBitmap magnified;
  Magnified(before, 2, magnified);
  EXPECT_TRUE(bitmap == magnified);
  EXPECT_EQ(made.images[2]->Picture.Bitmap().Detail(), 2) << "a picture with no graphic yet";
  EXPECT_EQ(view.areas.size(), 1u);

  made.form.SetScreenDetail(2);  // the same: nothing is redone
  EXPECT_EQ(view.areas.size(), 1u);
  made.images[0]->Detach(&view);
}

// A fractional scale paints the bitmap scaled by area; after a change the
// cached result is what scaling the whole bitmap anew gives, though only
// the changed part was redone.
TEST(ScaledPicture, WhatChangedIsRedoneAndTheRestKept) {
  TBitmap bitmap;
  bitmap.SetDetail(2);
  bitmap.SetSize(40, 30);  // not square: a swapped width and height shows
  FillTagged(bitmap);
  ScaledPicture scaled;
  auto fresh = [&](int width, int height) {
    TBitmap whole(width, height);
    ScaleArea(bitmap, width, height, {0, 0, width, height}, whole.Scanline(0), whole.Pitch());
    return whole == scaled.Of(bitmap, width, height);
  };
  EXPECT_TRUE(fresh(50, 38));

  bitmap.Canvas().Pen.Color = clWhite;
  bitmap.Canvas().MoveTo(7, 4);
  bitmap.Canvas().LineTo(7, 20);
  scaled.Changed({7, 4, 8, 20});
  EXPECT_TRUE(fresh(50, 38));

  // A change it was not told of stays out, which shows that the rest is kept.
  bitmap.SetPixel(30, 25, clWhite);
  EXPECT_FALSE(fresh(50, 38));
  scaled.Changed({30, 25, 31, 26});
  EXPECT_TRUE(fresh(50, 38));

  EXPECT_TRUE(fresh(60, 45)) << "another scale is made anew";
}

// What every front end blits: the bitmap itself where the screen shows its
// pixels one to one, the scaled picture elsewhere, and nothing, for the
// platform to scale meanwhile, where the scaled picture may not be made.
TEST(ScaledPicture, ShownIsTheBitmapTheScaledPictureOrNothing) {
  TBitmap bitmap;
  bitmap.SetDetail(2);
  bitmap.SetSize(36, 28);  // 72 x 56 device pixels
  FillTagged(bitmap);
  enum class Blit { Bitmap, Scaled, Nothing };
  const struct {
    int line;
    double ratio;
    int width, height;
    Blit expected;
  } cases[] = {
      {__LINE__, 2, 72, 56, Blit::Bitmap},
      {__LINE__, 1.25, 45, 35, Blit::Scaled},
      // Just below the detail, 36 and 28 logical pixels still cover 72 and
      // 56 device pixels, but a platform told the bitmap's detail would
      // shrink it by 1.975 / 2.
      {__LINE__, 1.975, 72, 56, Blit::Scaled},
      {__LINE__, 2, 72, 57, Blit::Scaled},                      // one device row more
      {__LINE__, 2, TBitmap::kMaxSide + 1, 56, Blit::Nothing},  // larger than a bitmap may be
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScaledPicture scaled;
    const TBitmap* shown = scaled.Shown(bitmap, c.ratio, c.width, c.height);
    switch (c.expected) {
      case Blit::Bitmap: EXPECT_EQ(shown, &bitmap); break;
      case Blit::Nothing: EXPECT_EQ(shown, nullptr); break;
      case Blit::Scaled: {
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown, &bitmap);
        TBitmap whole(c.width, c.height);
        ScaleArea(bitmap, c.width, c.height, {0, 0, c.width, c.height}, whole.Scanline(0), whole.Pitch());
        EXPECT_TRUE(*shown == whole);
        break;
      }
    }
  }
}

TEST(PictureSquare, TheCentreSquareIsCutWhereTheUprightPictureHasIt) {
  const struct {
    int line, width, height, orientation;
    SquareCut cut;
  } cases[] = {
      {__LINE__, 360, 360, 1, {0, 0, 360}},
      {__LINE__, 501, 300, 1, {100, 0, 300}},  // an odd spare column: rounds down
      {__LINE__, 300, 501, 1, {0, 100, 300}},
      // Stored backwards, the upright cut's rounding falls on the other side.
      {__LINE__, 501, 300, 2, {101, 0, 300}},
      {__LINE__, 300, 501, 4, {0, 101, 300}},
      {__LINE__, 501, 300, 3, {101, 0, 300}},
      {__LINE__, 300, 501, 6, {0, 101, 300}},
      {__LINE__, 501, 300, 5, {100, 0, 300}},
      {__LINE__, 1, 1, 8, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const SquareCut cut = CentreSquare(c.width, c.height, c.orientation);
    EXPECT_EQ(cut.left, c.cut.left);
    EXPECT_EQ(cut.top, c.cut.top);
    EXPECT_EQ(cut.side, c.cut.side);
  }
}

TEST(PictureSquare, SizesAreRefusedBeforeDecoding) {
  const PictureLimits limits{1, 1000};
  EXPECT_EQ(SizeRefusal(0, 10, limits), refusal::Text(refusal::Reason::EmptyPicture));
  EXPECT_EQ(SizeRefusal(10, 100, limits), "");
  EXPECT_EQ(SizeRefusal(10, 101, limits), refusal::TooManyPixels(10, 101, 1000));
  // Decoded at a reduced size, what counts is what is decoded.
  EXPECT_EQ(SizeRefusal(100, 101, 1000, limits), "");
  EXPECT_EQ(SizeRefusal(100, 101, 1001, limits), refusal::TooManyPixels(100, 101, 1000));
  EXPECT_EQ(MemoryRefusal(512, 512, limits), "") << "exactly 1 MB";
  EXPECT_EQ(MemoryRefusal(512, 513, limits), refusal::TooLarge(2, 1));
  EXPECT_EQ(MemoryRefusal(512, 256, limits, 8), "") << "exactly 1 MB at eight bytes a pixel";
  EXPECT_EQ(MemoryRefusal(512, 257, limits, 8), refusal::TooLarge(2, 1));
}

// Each reason's English, so that a text out of its place in the table is
// caught as well as one missing: the table is in the order of Reason.
TEST(Refusal, EveryReasonHasItsOwnEnglish) {
  using refusal::Reason;
  const struct {
    Reason reason;
    const char* english;
  } cases[] = {
      {Reason::NoSuchFile, "there is no such file"},
      {Reason::Folder, "it is a folder, not a picture"},
      {Reason::NamedPipe, "it is a named pipe, not a file"},
      {Reason::Socket, "it is a socket, not a file"},
      {Reason::Device, "it is a device, not a file"},
      {Reason::SocketOrDevice, "it is a socket or device, not a file"},
      {Reason::NotRegular, "it is not a regular file"},
      {Reason::EmptyFile, "the file is empty"},
      {Reason::EmptyPicture, "the picture is empty"},
      {Reason::NotAPicture, "it is not a picture this program can read"},
      {Reason::NoMemory, "there is not enough memory to open it"},
      {Reason::InUse, "another program is using it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_STREQ(refusal::Text(c.reason), c.english);
  }
}

// Two pixels a row, premultiplied: opaque red, and half-clear blue.
constexpr std::uint8_t kBgra[] = {0, 0, 255, 255, 128, 0,   0, 128,   // row 0
                                  0, 0, 0,   0,   0,   255, 0, 255};  // row 1: clear, opaque green
constexpr std::uint8_t kRgba[] = {255, 0, 0, 255, 0, 0,   128, 128,   // the same in the other order
                                  0,   0, 0, 0,   0, 255, 0,   255};

TEST(PictureSquare, ClearPartsAreLaidOnWhiteInEitherOrder) {
  for (const auto& [kind, rows] :
       {std::pair{DecodedPixels::kPremultipliedBgra, kBgra}, std::pair{DecodedPixels::kPremultipliedRgba, kRgba}}) {
    TBitmap out;
    TakeSquare(rows, 8, kind, 2, 1, 1, out);
    EXPECT_EQ(out.Pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(out.Pixel(1, 0), RGB(127, 127, 255)) << "half the white shows through";
    EXPECT_EQ(out.Pixel(0, 1), clWhite);
    EXPECT_EQ(out.Pixel(1, 1), RGB(0, 255, 0));
  }
}

TEST(PictureSquare, APhotoIsTurnedUprightAtItsDetail) {
  // Stored turned a quarter (orientation 6): what is stored at the left
  // stands at the top once upright.
  TBitmap out;
  TakeSquare(kBgra, 8, DecodedPixels::kPremultipliedBgra, 2, 2, 6, out);
  EXPECT_EQ(out.Width(), 1);
  EXPECT_EQ(out.Detail(), 2);
  const auto at = [&](int x, int y) {
    const std::uint8_t* p = out.Scanline(y) + x * 3;
    return RGB(p[2], p[1], p[0]);
  };
  EXPECT_EQ(at(1, 0), RGB(255, 0, 0));  // stored (0, 0)
  EXPECT_EQ(at(0, 0), clWhite);         // stored (0, 1)
  EXPECT_EQ(at(1, 1), RGB(127, 127, 255));
  EXPECT_EQ(at(0, 1), RGB(0, 255, 0));
}

TEST(Input, EveryDevicePixelBelongsToTheLogicalPixelThatHoldsIt) {
  const struct {
    int line, device, dpi, logical;
  } cases[] = {
      {__LINE__, 0, 96, 0},      {__LINE__, 359, 96, 359},
      {__LINE__, -1, 96, -1},    {__LINE__, 479, 192, 239},  // the last device pixel of a logical one
      {__LINE__, 480, 192, 240}, {__LINE__, -1, 192, -1},
      {__LINE__, 1, 120, 0},  // straddles logical 0 and 1: its left edge decides
      {__LINE__, 2, 120, 1},     {__LINE__, 149, 120, 119},
      {__LINE__, 150, 120, 120}, {__LINE__, 110, 110, 96},  // no rounding of 96 / 110 moves an edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LogicalPixel(c.device, c.dpi), c.logical);
  }
  EXPECT_EQ(LogicalPixel(239.5), 239);
  EXPECT_EQ(LogicalPixel(-0.5), -1);
}

TEST(Input, HeldKeysBecomeTheShiftState) {
  EXPECT_EQ(ShiftStateOf({}), 0);
  HeldKeys held;
  held.ctrl = held.right = held.doubleClick = true;
  EXPECT_EQ(ShiftStateOf(held), ssCtrl | ssRight | ssDouble);
  held.logo = true;
  EXPECT_EQ(ShiftStateOf(held), ssCtrl | ssRight | ssDouble) << "our shift state has no bit for the logo key";
}

// Which keys held leave a key to the game, and which make a letter one of
// the form's shortcuts, in one table: each held state answers both.
TEST(Input, TheLogoKeyIsTheDesktopsAndAShortCutIsCtrlAlone) {
  const auto with = [](auto set) {
    HeldKeys held;
    set(held);
    return held;
  };
  const struct {
    const char* name;
    HeldKeys held;
    bool games;     // a key pressed with these held reaches the game
    bool shortCut;  // a letter pressed with these held is a shortcut
  } cases[] = {
      {"nothing held", {}, true, false},
      // The game decides what Shift, Ctrl and Alt mean; only the logo key
      // takes a key away from it before it hears of it.
      {"Shift", with([](HeldKeys& h) { h.shift = true; }), true, false},
      {"Ctrl", with([](HeldKeys& h) { h.ctrl = true; }), true, true},
      // A mouse button held is no key: Ctrl+O still opens a picture.
      {"Ctrl and a mouse button", with([](HeldKeys& h) { h.ctrl = h.left = true; }), true, true},
      {"Ctrl and Shift", with([](HeldKeys& h) { h.ctrl = h.shift = true; }), true, false},
      {"Ctrl and Alt", with([](HeldKeys& h) { h.ctrl = h.alt = true; }), true, false},
      {"a mouse button", with([](HeldKeys& h) { h.left = true; }), true, false},
      {"Alt alone", with([](HeldKeys& h) { h.alt = true; }), true, false},
      {"the logo key", with([](HeldKeys& h) { h.logo = true; }), false, false},
      {"the logo key and Shift", with([](HeldKeys& h) { h.logo = h.shift = true; }), false, false},
      // Ctrl+Win+Q closed the game on Windows.
      {"Ctrl and the logo key", with([](HeldKeys& h) { h.ctrl = h.logo = true; }), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeyIsTheGames(c.held), c.games);
    EXPECT_EQ(IsShortCutPress(c.held), c.shortCut);
  }
}

TEST(FontHeight, ItsSizeIsTheCharactersHeightZeroTheDefault) {
  const struct {
    int line;
    int height;    // as the description writes it
    int expected;  // the characters' height in pixels
  } cases[] = {
      {__LINE__, -11, 11},  // the main window's
      {__LINE__, -1, 1},
      // A positive height is the characters' too: Windows read it as a
      // cell's, and drew smaller characters than Qt and CSS.
      {__LINE__, 1, 1},
      {__LINE__, 13, 13},
      // Nothing said: the form's own default, on every platform alike.
      {__LINE__, 0, 11},
      {__LINE__, -1000, 1000},
      {__LINE__, 1000, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TFont font;
    font.Height = c.height;
    EXPECT_EQ(FontHeightOf(font), c.expected);
  }
}

TEST(TabOrder, ByTabOrderThenTheRestAsListed) {
  ThreeImages made;
  auto button = std::make_unique<TButton>();
  button->TabOrder = 0;  // a tie: after the image listed first with it
  TButton* last = made.form.Adopt(std::move(button));
  const std::vector<TControl*> expected = {made.images[2], last, made.images[0], made.images[1]};
  EXPECT_EQ(InTabOrder(made.form), expected);
}

TEST(DescriptionChanges, EachChangeIsToldOnce) {
  TImage described, silent;
  std::string now = "3 x 3";
  described.AccessibleDescription = [&] { return now; };
  DescriptionChanges<int> changes;
  changes.Watch(described, 7);
  changes.Watch(silent, 8);  // no description: never told
  std::vector<std::pair<int, std::string>> told;
  const auto tell = [&](int shown, const std::string& text) { told.emplace_back(shown, text); };
  changes.Tell(tell);
  changes.Tell(tell);
  now = "4 x 4";
  changes.Tell(tell);
  EXPECT_EQ(told, (std::vector<std::pair<int, std::string>>{{7, "3 x 3"}, {7, "4 x 4"}}));
}

TEST(OpenDialogFilters, TheFormsKindThenEveryFile) {
  TOpenDialogOptions options{"Open", "Pictures", [] { return std::vector<std::string>{"*.png", "*.PNG"}; }};
  const std::vector<FileFilter> filters = OpenDialogFilters(options);
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0].name, "Pictures");
  EXPECT_EQ(filters[0].patterns, (std::vector<std::string>{"*.png", "*.PNG"}));
  EXPECT_EQ(filters[1].name, "All files");
  EXPECT_TRUE(filters[1].patterns.empty());
  options.Patterns = nullptr;  // not known: every file alone
  EXPECT_EQ(OpenDialogFilters(options).size(), 1u);
}

// A file read whole, every byte of it, NULs and all, at the sizes around
// where its reading grows its room; none for a file that is not there, or
// a folder.
TEST(Services, AWholeFileIsReadToItsLastByte) {
  const std::string name = ::testing::TempDir() + "whole-file-" + std::to_string(std::random_device{}()) + ".bin";
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                                 std::size_t{65537}, std::size_t{3499254}}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    {
      const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "wb"), std::fclose);
      ASSERT_TRUE(file);
      ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
    }
    const std::string read = WholeFile(name);
    std::remove(name.c_str());
    EXPECT_TRUE(read == bytes);
    EXPECT_LE(read.capacity(), bytes.size() + 64) << "room kept beyond the file";
  }
  EXPECT_EQ(WholeFile(name), "");
  EXPECT_EQ(WholeFile(::testing::TempDir()), "");
}

}  // namespace
