// The colour conversion other systems use, held against the Linux reader's,
// which converts through Qt: the same PNG, with the same profile's bytes,
// shows the same colours either way, give or take one in a channel. Where
// Qt shows a picture as it is, so does the conversion.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "gui/qt/PictureFile.h"
#include "gui/services/ColourProfile.h"
#include "tests/support/EmbeddedProfile.h"
#include "tests/support/ProfileBytes.h"

namespace {

constexpr int kBlocks = 6, kBlock = 60;  // a picture of 6 x 6 colours, 360 pixels square

// Each block's colour: the ends and middle of each channel, and between.
std::array<std::uint8_t, 3> BlockColour(int i) {
  constexpr std::uint8_t kLevels[] = {0, 1, 64, 128, 200, 255};
  if (i < 6) return {kLevels[i], kLevels[i], kLevels[i]};
  if (i < 12) return {kLevels[i - 6], 0, kLevels[11 - i]};
  return {std::uint8_t(i * 53 + 20), std::uint8_t(i * 97 + 5), std::uint8_t(i * 29 + 140)};
}

TEST(ProfileAgainstQt, TheSamePictureShowsTheSameColours) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage plain(kBlocks * kBlock, kBlocks * kBlock, QImage::Format_RGB32);
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      const auto [r, g, b] = BlockColour(y / kBlock * kBlocks + x / kBlock);
      plain.setPixel(x, y, qRgb(r, g, b));
    }
  const QString plainPath = folder.filePath("plain.png");
  ASSERT_TRUE(plain.save(plainPath));
  QFile plainFile(plainPath);
  ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
  const QByteArray stored = plainFile.readAll();
  const std::vector<std::uint8_t> png(stored.begin(), stored.end());

  const Colorants colorants = ColorantsOf(kDisplayP3);
  const std::vector<std::uint8_t> srgbCurve = CurveTag(kSrgb);
  const Colorants twoGreens = TwoColorantsAlike(colorants), faint = FaintColorants(colorants);
  const std::vector<unsigned> down = FallingTable();
  std::vector<unsigned> rising(65537);
  for (unsigned i = 0; i < rising.size(); ++i) rising[i] = std::min(i, 65535u);
  const ProfileColours broken{"broken",        kDisplayP3.red,   kDisplayP3.green,
                              kDisplayP3.blue, kDisplayP3.white, CurveKind::kParametricBroken};
  const struct {
    std::string name;
    std::vector<std::uint8_t> profile;
    bool converts;        // as the conversion sees it
    bool qtAlike = true;  // whether this Qt decides as the conversion does
  } profiles[] = {
      {kDisplayP3.name, ProfileBytes(kDisplayP3), true},
      {kLinearSrgb.name, ProfileBytes(kLinearSrgb), true},
      {kGamma18Srgb.name, ProfileBytes(kGamma18Srgb), true},
      {kWideGamma22.name, ProfileBytes(kWideGamma22), true},
      // The curve many tools write for sRGB, on other primaries: converted.
      {kP3Gamma22.name, ProfileBytes(kP3Gamma22), true},
      {kWideD50.name, ProfileBytes(kWideD50), true},
      {kP3TwoPart.name, ProfileBytes(kP3TwoPart), true},
      {kGamma22Srgb.name, ProfileBytes(kGamma22Srgb), false},
      {kSrgb.name, ProfileBytes(kSrgb), false},
      {kSrgbTable.name, ProfileBytes(kSrgbTable), false},
      // Gamma 2.2 as a table, which Qt names no gamma, is the same curve.
      {kGamma22Table.name, ProfileBytes(kGamma22Table), false},
      // sRGB's curve but for green's, gamma 2.2: not sRGB.
      {"sRGB with gamma 2.2 green",
       ProfileBytes(kSrgb, ColorantsOf(kSrgb), {srgbCurve, ParametricCurveTag(0, {2.2}), srgbCurve}), true},
      {broken.name, ProfileBytes(broken), false},
      // What cannot be turned back: Qt shows the picture as it is.
      {"no colorants", ProfileBytes(kDisplayP3, {}, {srgbCurve, srgbCurve, srgbCurve}), false},
      {"two colorants the same", ProfileBytes(kDisplayP3, twoGreens, {srgbCurve, srgbCurve, srgbCurve}), false},
      // Qt 6.4's threshold for a matrix too near to none; later ones take
      // a smaller one, and show such a picture converted.
      {"colorants all but the same", ProfileBytes(kDisplayP3, faint, {srgbCurve, srgbCurve, srgbCurve}), false,
       QT_VERSION < QT_VERSION_CHECK(6, 5, 0)},
      {"a cut-off curve with no slope",
       ProfileBytes(kDisplayP3, colorants, {ParametricCurveTag(1, {2.2, 0, 0.5}), srgbCurve, srgbCurve}), false},
      {"a cut-off and offset curve with no slope",
       ProfileBytes(kDisplayP3, colorants, {ParametricCurveTag(2, {2.2, 0, 0.5, 0.1}), srgbCurve, srgbCurve}), false},
      {"a table going down", ProfileBytes(kDisplayP3, colorants, {TableCurveTag(down), srgbCurve, srgbCurve}), false},
      {"a table of 65537 entries", ProfileBytes(kDisplayP3, colorants, {TableCurveTag(rising), srgbCurve, srgbCurve}),
       false},
  };
  const auto pictures = MakeQtPictureFiles();
  for (const auto& p : profiles) {
    SCOPED_TRACE(p.name);
    const QString path = folder.filePath(QString::fromStdString(p.name + ".png"));
    const std::vector<std::uint8_t> tagged = PngWithProfile(png, p.profile);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(tagged.data()), qint64(tagged.size())), qint64(tagged.size()));
    file.close();
    TBitmap shown;
    pictures->Read(QFile::encodeName(path).toStdString(), kBlocks * kBlock, 1, shown);

    const std::optional<ColoursToSrgb> conversion = ColoursToSrgb::From(p.profile);
    EXPECT_EQ(conversion.has_value(), p.converts);
    if (!p.qtAlike) continue;
    int moved = 0;  // colours Qt showed other than stored
    for (int i = 0; i < kBlocks * kBlocks; ++i) {
      const std::array<std::uint8_t, 3> colour = BlockColour(i);
      const std::array<std::uint8_t, 3> ours = conversion ? conversion->Map(colour) : colour;
      const TColor qt = shown.Pixel(i % kBlocks * kBlock + kBlock / 2, i / kBlocks * kBlock + kBlock / 2);
      SCOPED_TRACE(std::to_string(colour[0]) + "," + std::to_string(colour[1]) + "," + std::to_string(colour[2]));
      EXPECT_NEAR(ours[0], RedOf(qt), 1);
      EXPECT_NEAR(ours[1], GreenOf(qt), 1);
      EXPECT_NEAR(ours[2], BlueOf(qt), 1);
      moved += qt != RGB(colour[0], colour[1], colour[2]);
    }
    // Else the comparison would say nothing of the conversion.
    EXPECT_EQ(moved > 0, p.converts) << "Qt showed " << moved << " colours other than stored";
  }
}

}  // namespace
