#pragma once

#include <functional>
#include <string>
#include <vector>

// Which displays the game tries, decided from the environment before Qt
// guesses. Once Qt's Wayland plugin is installed, Qt's own guess lets
// libwayland print errors of its own first, and it names no display when
// none answers.
struct DisplayChoice {
  std::string platform;               // what to ask Qt for ("wayland;xcb"); empty keeps what was asked
  std::vector<std::string> displays;  // every display tried, in turn, in words: "Wayland display wayland-0"
  bool none = false;                  // nothing to try: no display is set, or none named is there
};

// Chooses the displays to try, and in which order.
// - |asked| is the platform named by -platform or QT_QPA_PLATFORM, if any,
//   which is Qt's to try.
// - |x11Asked| is the X display named by -display, which comes before
//   DISPLAY.
// - |variable| reads the environment. It gives an empty text for a
//   variable that is not set; |isSet| tells the two apart.
// - |socketExists| tells whether a Wayland socket is there to connect to.
//
// As Qt does, it defers to the session. Wayland comes first when the
// environment names a Wayland display (WAYLAND_DISPLAY, WAYLAND_SOCKET) or
// the session is a Wayland one. Otherwise X11 comes first, then Wayland, so
// an X11 session with a nested compositor running keeps the game on X11.
DisplayChoice ChooseDisplay(const std::string& asked, const std::string& x11Asked,
                            const std::function<std::string(const char*)>& variable,
                            const std::function<bool(const char*)>& isSet,
                            const std::function<bool(const std::string&)>& socketExists);
