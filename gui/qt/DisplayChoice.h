#pragma once

#include <functional>
#include <string>

// Which display the game connects to, decided from the environment before
// Qt guesses: Qt's own guess, once its Wayland plugin is installed, lets
// libwayland print errors of its own first, and names no display when none
// answers.
struct DisplayChoice {
  std::string platform;  // what to ask Qt for; empty keeps what was asked
  std::string display;   // the display tried, in words: "the display :0", "the Wayland display wayland-0"
  bool none = false;     // nothing to try: no display is set
};

// |asked| is the platform named by -platform or QT_QPA_PLATFORM, if any;
// |variable| reads the environment, |socketExists| tells whether a Wayland
// socket is there to connect to.
DisplayChoice ChooseDisplay(const std::string& asked, const std::function<std::string(const char*)>& variable,
                            const std::function<bool(const std::string&)>& socketExists);
