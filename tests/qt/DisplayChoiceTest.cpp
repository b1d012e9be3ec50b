// Which display the game tries, from the environment, before Qt guesses.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "gui/qt/DisplayChoice.h"

namespace {

TEST(DisplayChoice, FollowsTheEnvironment) {
  const struct {
    int line;
    std::string asked;
    std::string x11Asked;  // by -display
    std::map<std::string, std::string> environment;
    std::string socket;  // the one Wayland socket there is, answering or not
    DisplayChoice expected;
  } cases[] = {
      {__LINE__, "", "", {{"DISPLAY", ":0"}}, "", {"xcb", {"X11 display :0"}, false}},
      // A Wayland session with XWayland beside it: Wayland natively, and X11
      // when Wayland does not answer (a compositor that crashed left its
      // socket) or Qt's Wayland plugin is not installed.
      {__LINE__,
       "",
       "",
       {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}},
       "/run/user/1/wayland-0",
       {"wayland;xcb", {"Wayland display wayland-0", "X11 display :0"}, false}},
      // WAYLAND_DISPLAY unset: libwayland's default socket, if it is there,
      // first in a Wayland session only. In an X11 session it may be a
      // nested compositor's, and the game stays on X11.
      {__LINE__,
       "",
       "",
       {{"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}, {"XDG_SESSION_TYPE", "wayland"}},
       "/run/user/1/wayland-0",
       {"wayland;xcb", {"Wayland display wayland-0", "X11 display :0"}, false}},
      {__LINE__,
       "",
       "",
       {{"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}, {"XDG_SESSION_TYPE", "x11"}},
       "/run/user/1/wayland-0",
       {"xcb;wayland", {"X11 display :0", "Wayland display wayland-0"}, false}},
      {__LINE__,
       "",
       "",
       {{"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}},
       "/run/user/1/wayland-0",
       {"xcb;wayland", {"X11 display :0", "Wayland display wayland-0"}, false}},
      // -display names the X display, before DISPLAY.
      {__LINE__, "", ":1", {}, "", {"xcb", {"X11 display :1"}, false}},
      {__LINE__, "", ":1", {{"DISPLAY", ":0"}}, "", {"xcb", {"X11 display :1"}, false}},
      {__LINE__, "xcb", ":1", {{"DISPLAY", ":0"}}, "", {"", {"X11 display :1"}, false}},
      // Asked for by name, the X display comes first in a Wayland session too.
      {__LINE__,
       "",
       ":1",
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}},
       "/run/user/1/wayland-0",
       {"xcb;wayland", {"X11 display :1", "Wayland display wayland-0"}, false}},
      {__LINE__,
       "",
       "",
       {{"XDG_RUNTIME_DIR", "/run/user/1"}},
       "/run/user/1/wayland-0",
       {"wayland", {"Wayland display wayland-0"}, false}},
      // Set but empty is no Wayland display at all, as libwayland reads it.
      {__LINE__,
       "",
       "",
       {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", "/run/user/1"}},
       "/run/user/1/wayland-0",
       {"xcb", {"X11 display :0"}, false}},
      {__LINE__, "", "", {{"DISPLAY", ":65000"}, {"WAYLAND_DISPLAY", ""}}, "", {"xcb", {"X11 display :65000"}, false}},
      // A descriptor a compositor handed over.
      {__LINE__,
       "",
       "",
       {{"DISPLAY", ":0"}, {"WAYLAND_SOCKET", "5"}},
       "",
       {"wayland;xcb", {"Wayland display handed over by a compositor", "X11 display :0"}, false}},
      // After sudo from a Wayland session: the session type, no socket to reach.
      {__LINE__, "", "", {{"DISPLAY", ":1"}, {"XDG_SESSION_TYPE", "wayland"}}, "", {"xcb", {"X11 display :1"}, false}},
      {__LINE__, "", "", {{"XDG_SESSION_TYPE", "wayland"}}, "", {"", {}, true}},
      {__LINE__, "", "", {{"WAYLAND_DISPLAY", "wl-nothing"}}, "", {"", {"Wayland display wl-nothing"}, true}},
      {__LINE__,
       "",
       "",
       {{"WAYLAND_DISPLAY", "/tmp/w/sock"}},
       "/tmp/w/sock",
       {"wayland", {"Wayland display /tmp/w/sock"}, false}},
      {__LINE__, "", "", {}, "", {"", {}, true}},
      // What was asked for is Qt's to try, whatever it is; only the words
      // naming each platform in turn are ours.
      {__LINE__, "offscreen", "", {}, "", {"", {"platform 'offscreen'"}, false}},
      {__LINE__, "nosuchplatform", "", {{"DISPLAY", ":0"}}, "", {"", {"platform 'nosuchplatform'"}, false}},
      {__LINE__,
       "xcb",
       "",
       {{"DISPLAY", ":2"}, {"WAYLAND_DISPLAY", "w"}, {"XDG_RUNTIME_DIR", "/r"}},
       "/r/w",
       {"", {"X11 display :2"}, false}},
      {__LINE__, "xcb", "", {}, "", {"", {"X11 display (none named)"}, false}},
      {__LINE__, "wayland", "", {{"DISPLAY", ":0"}}, "", {"", {"Wayland display wayland-0"}, false}},
      {__LINE__,
       "wayland;xcb",
       "",
       {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", ""}},
       "",
       {"", {"Wayland display (none named)", "X11 display :0"}, false}},
      {__LINE__, "XCB", "", {{"DISPLAY", ":3"}}, "", {"", {"X11 display :3"}, false}},
      {__LINE__,
       "Wayland-EGL;xcb:nograb",
       "",
       {{"DISPLAY", ":3"}, {"WAYLAND_DISPLAY", "w"}},
       "",
       {"", {"Wayland display w", "X11 display :3"}, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto find = [&](const char* name) -> std::optional<std::string> {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? std::nullopt : std::optional(it->second);
    };
    const DisplayChoice got = ChooseDisplay(
        c.asked, c.x11Asked, [&](const char* name) { return find(name).value_or(""); },
        [&](const char* name) { return find(name).has_value(); },
        [&](const std::string& path) { return path == c.socket; });
    EXPECT_EQ(got.platform, c.expected.platform);
    EXPECT_EQ(got.displays, c.expected.displays);
    EXPECT_EQ(got.none, c.expected.none);
  }
}

}  // namespace
