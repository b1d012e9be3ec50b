#pragma once

#include <functional>
#include <string>

// Which displays the game tries, decided from the environment before Qt
// guesses: Qt's own guess, once its Wayland plugin is installed, lets
// libwayland print errors of its own first, and names no display when none
// answers.
struct DisplayChoice {
  std::string platform;  // what to ask Qt for ("wayland;xcb"); empty keeps what was asked
  std::string display;   // every display tried, in words: "the Wayland display wayland-0, then the display :0"
  bool none = false;     // nothing to try: no display is set
};

// |asked| is the platform named by -platform or QT_QPA_PLATFORM, if any,
// which is Qt's to try; |variable| reads the environment (empty for a
// variable that is not set, |isSet| tells the two apart), |socketExists|
// tells whether a Wayland socket is there to connect to.
DisplayChoice ChooseDisplay(const std::string& asked, const std::function<std::string(const char*)>& variable,
                            const std::function<bool(const char*)>& isSet,
                            const std::function<bool(const std::string&)>& socketExists);
