// What Qt says while its platform starts: held back, then handed on once a
// platform has started, but for what the candidates tried before it said.

#include <gtest/gtest.h>

#include "gui/qt/StartMessages.h"

namespace {

std::vector<std::string> Texts(const std::vector<StartMessages::Message>& messages) {
  std::vector<std::string> texts;
  for (const auto& m : messages) texts.push_back(m.category + ": " + m.text.toStdString());
  return texts;
}

void HoldSome(StartMessages& held) {
  held.Hold(QtWarningMsg, "qt.qpa.wayland", "w.cpp", 1, "f", "Failed to create wl_display");
  held.Hold(QtInfoMsg, "qt.qpa.xcb.glx", "x.cpp", 2, "g", "GLX is there");
  held.Hold(QtWarningMsg, "default", "l.cpp", 3, "h", "Detected locale \"C\"");
  held.Hold(QtInfoMsg, "qt.qpa.plugin", "p.cpp", 6, "k", "no plugin wayland");
  held.Hold(QtWarningMsg, "qt.qpa.xcb", "x.cpp", 4, "i", "no XInput");
  held.Hold(QtWarningMsg, "qt.qpa.waylandish", "y.cpp", 5, "j", "another plugin's");
}

TEST(StartMessages, NoPlatformStartedTheWarningsEndOneLine) {
  StartMessages held;
  HoldSome(held);
  EXPECT_EQ(held.Warnings().toStdString(),
            "Failed to create wl_display / GLX is there / no plugin wayland / no XInput / another plugin's");
}

TEST(StartMessages, TheFirstPlatformTriedHandsOnAllThatWasSaid) {
  StartMessages held;
  HoldSome(held);
  EXPECT_EQ(Texts(held.Started({})),
            (std::vector<std::string>{"qt.qpa.wayland: Failed to create wl_display", "qt.qpa.xcb.glx: GLX is there",
                                      "default: Detected locale \"C\"", "qt.qpa.plugin: no plugin wayland",
                                      "qt.qpa.xcb: no XInput", "qt.qpa.waylandish: another plugin's"}));
  EXPECT_TRUE(held.Started({}).empty()) << "handed on twice";
}

// Where a candidate failed first, what it and the plugin loader said of it
// stays back, and so does what no category tells apart; the rest goes on.
TEST(StartMessages, ALaterPlatformHandsOnAllButWhatTheFailedSaid) {
  StartMessages held;
  HoldSome(held);
  const std::vector<StartMessages::Message> handed = held.Started({"wayland"});
  EXPECT_EQ(Texts(handed), (std::vector<std::string>{"qt.qpa.xcb.glx: GLX is there", "qt.qpa.xcb: no XInput",
                                                     "qt.qpa.waylandish: another plugin's"}));
  ASSERT_EQ(handed.size(), 3u);
  EXPECT_EQ(handed[1].type, QtWarningMsg);
  EXPECT_EQ(handed[1].file, "x.cpp");
  EXPECT_EQ(handed[1].line, 4);
  EXPECT_EQ(handed[1].function, "i");
}

}  // namespace
