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
  held.Hold(QtWarningMsg, "qt.qpa.xcb", "x.cpp", 4, "i", "no XInput");
  held.Hold(QtWarningMsg, "qt.qpa.xcbish", "y.cpp", 5, "j", "another plugin's");
}

TEST(StartMessages, NoPlatformStartedTheWarningsEndOneLine) {
  StartMessages held;
  HoldSome(held);
  EXPECT_EQ(held.Warnings().toStdString(), "Failed to create wl_display / GLX is there / no XInput / another plugin's");
}

TEST(StartMessages, TheFirstPlatformTriedHandsOnAllThatWasSaid) {
  StartMessages held;
  HoldSome(held);
  EXPECT_EQ(Texts(held.Started("xcb", 0)),
            (std::vector<std::string>{"qt.qpa.wayland: Failed to create wl_display", "qt.qpa.xcb.glx: GLX is there",
                                      "default: Detected locale \"C\"", "qt.qpa.xcb: no XInput",
                                      "qt.qpa.xcbish: another plugin's"}));
  EXPECT_TRUE(held.Started("xcb", 0).empty()) << "handed on twice";
}

// Where a candidate failed first, what it and the loader said was about
// that candidate: only the chosen platform's own categories go on.
TEST(StartMessages, ALaterPlatformHandsOnOnlyItsOwn) {
  StartMessages held;
  HoldSome(held);
  const std::vector<StartMessages::Message> handed = held.Started("xcb", 1);
  EXPECT_EQ(Texts(handed), (std::vector<std::string>{"qt.qpa.xcb.glx: GLX is there", "qt.qpa.xcb: no XInput"}));
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[1].type, QtWarningMsg);
  EXPECT_EQ(handed[1].file, "x.cpp");
  EXPECT_EQ(handed[1].line, 4);
  EXPECT_EQ(handed[1].function, "i");
}

}  // namespace
