// Which display the game tries, from the environment, before Qt guesses.

#include <gtest/gtest.h>

#include <map>

#include "gui/qt/DisplayChoice.h"

namespace {

TEST(DisplayChoice, FollowsTheEnvironment) {
  const struct {
    int line;
    std::string asked;
    std::map<std::string, std::string> environment;
    std::string socket;  // the one Wayland socket there is
    DisplayChoice expected;
  } cases[] = {
      {__LINE__, "", {{"DISPLAY", ":0"}}, "", {"xcb", "the display :0", false}},
      // A Wayland session with XWayland beside it: Wayland, natively.
      {__LINE__,
       "",
       {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}},
       "/run/user/1/wayland-0",
       {"wayland", "the Wayland display wayland-0", false}},
      // The end-to-end test sets WAYLAND_DISPLAY empty; without a runtime
      // folder libwayland would complain before Qt tried X.
      {__LINE__, "", {{"DISPLAY", ":65000"}, {"WAYLAND_DISPLAY", ""}}, "", {"xcb", "the display :65000", false}},
      // After sudo from a Wayland session: the session type, no socket to reach.
      {__LINE__, "", {{"DISPLAY", ":1"}, {"XDG_SESSION_TYPE", "wayland"}}, "", {"xcb", "the display :1", false}},
      {__LINE__, "", {{"XDG_SESSION_TYPE", "wayland"}}, "", {"", "the Wayland display wayland-0", true}},
      {__LINE__, "", {{"WAYLAND_DISPLAY", "wl-nothing"}}, "", {"", "the Wayland display wl-nothing", true}},
      {__LINE__,
       "",
       {{"WAYLAND_DISPLAY", "/tmp/w/sock"}},
       "/tmp/w/sock",
       {"wayland", "the Wayland display /tmp/w/sock", false}},
      {__LINE__, "", {}, "", {"", "a display: neither DISPLAY nor WAYLAND_DISPLAY is set", true}},
      // What was asked for stands.
      {__LINE__, "offscreen", {}, "", {"", "", false}},
      {__LINE__,
       "xcb",
       {{"DISPLAY", ":2"}, {"WAYLAND_DISPLAY", "w"}, {"XDG_RUNTIME_DIR", "/r"}},
       "/r/w",
       {"", "the display :2", false}},
      {__LINE__, "xcb", {}, "", {"", "the display (none)", true}},
      {__LINE__, "wayland", {{"DISPLAY", ":0"}}, "", {"", "the Wayland display (none)", true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const DisplayChoice got = ChooseDisplay(
        c.asked,
        [&](const char* name) {
          const auto it = c.environment.find(name);
          return it == c.environment.end() ? std::string() : it->second;
        },
        [&](const std::string& path) { return path == c.socket; });
    EXPECT_EQ(got.platform, c.expected.platform);
    EXPECT_EQ(got.display, c.expected.display);
    EXPECT_EQ(got.none, c.expected.none);
  }
}

}  // namespace
