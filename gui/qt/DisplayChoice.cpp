#include "gui/qt/DisplayChoice.h"

#include <algorithm>
#include <cctype>

#include "gui/form/Format.h"
#include "gui/form/Texts.h"

namespace {

// A platform's name as Qt matches it: any case, without its options
// ("xcb:option=value").
std::string PlatformName(std::string entry) {
  entry = entry.substr(0, entry.find(':'));
  std::transform(entry.begin(), entry.end(), entry.begin(), [](unsigned char c) { return std::tolower(c); });
  return entry;
}

bool Starts(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

DisplayChoice ChooseDisplay(const std::string& asked, const std::string& x11Asked,
                            const std::function<std::string(const char*)>& variable,
                            const std::function<bool(const char*)>& isSet,
                            const std::function<bool(const std::string&)>& socketExists) {
  const std::string x11 = x11Asked.empty() ? variable("DISPLAY") : x11Asked;
  // TRANSLATORS: the displays below are the items of a list of those
  // tried, as "cannot open any of the displays tried (%s)" lists them.
  const std::string x11Words = x11.empty() ? _("X11 display (none named)") : Format(_("X11 display %s"), {x11});

  // Wayland as libwayland finds it: a descriptor a compositor handed over,
  // else the socket WAYLAND_DISPLAY names (an empty name is none), else the
  // default one; a relative name lies in the runtime folder.
  const bool handedOver = !variable("WAYLAND_SOCKET").empty();
  const std::string wayland = isSet("WAYLAND_DISPLAY") ? variable("WAYLAND_DISPLAY") : "wayland-0";
  const std::string runtime = variable("XDG_RUNTIME_DIR");
  std::string socket = wayland;
  if (!wayland.empty() && wayland[0] != '/') socket = runtime.empty() ? "" : runtime + "/" + wayland;
  const bool waylandThere = handedOver || (!socket.empty() && socketExists(socket));
  // TRANSLATORS: as above, an item of the list of displays tried.
  const std::string waylandWords = handedOver        ? _("Wayland display handed over by a compositor")
                                   : wayland.empty() ? _("Wayland display (none named)")
                                                     : Format(_("Wayland display %s"), {wayland});

  // What was asked for is Qt's to try, in its order; only the words are ours.
  if (!asked.empty()) {
    std::vector<std::string> words;
    std::string::size_type start = 0;
    while (start <= asked.size()) {
      const std::string::size_type end = std::min(asked.find(';', start), asked.size());
      const std::string name = PlatformName(asked.substr(start, end - start));
      if (name == "xcb")
        words.push_back(x11Words);
      else if (Starts(name, "wayland"))
        words.push_back(waylandWords);
      else if (!name.empty())
        // TRANSLATORS: as above, an item of the list of displays tried: a
        // platform of Qt's, named by the player.
        words.push_back(Format(_("platform '%s'"), {asked.substr(start, end - start)}));
      start = end + 1;
    }
    return {"", words, false};
  }

  // In a Wayland session, Wayland first, natively; X11 (XWayland, say) when
  // Wayland does not answer or Qt's Wayland plugin is not installed. In
  // any other, X11 first: a Wayland socket there may be a nested
  // compositor's.
  // An X display named by -display is asked for first, in any session.
  const bool waylandSession =
      x11Asked.empty() && (handedOver || isSet("WAYLAND_DISPLAY") || variable("XDG_SESSION_TYPE") == "wayland");
  std::vector<std::string> platforms, words;
  if (waylandThere && waylandSession) platforms.push_back("wayland"), words.push_back(waylandWords);
  if (!x11.empty()) platforms.push_back("xcb"), words.push_back(x11Words);
  if (waylandThere && !waylandSession) platforms.push_back("wayland"), words.push_back(waylandWords);
  if (platforms.empty() && isSet("WAYLAND_DISPLAY") && !wayland.empty()) return {"", {waylandWords}, true};
  if (platforms.empty()) return {"", {}, true};
  std::string platform;
  for (const std::string& p : platforms) platform += (platform.empty() ? "" : ";") + p;
  return {platform, words, false};
}
