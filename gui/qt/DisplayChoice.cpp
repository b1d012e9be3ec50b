#include "gui/qt/DisplayChoice.h"

#include <algorithm>
#include <cctype>
#include <vector>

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

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  // TRANSLATORS: the displays tried, in turn: "the display :0, then the
  // Wayland display wayland-0".
  for (const std::string& w : words) joined = joined.empty() ? w : Format(_("%s, then %s"), {joined, w});
  return joined;
}

}  // namespace

DisplayChoice ChooseDisplay(const std::string& asked, const std::string& x11Asked,
                            const std::function<std::string(const char*)>& variable,
                            const std::function<bool(const char*)>& isSet,
                            const std::function<bool(const std::string&)>& socketExists) {
  const std::string x11 = x11Asked.empty() ? variable("DISPLAY") : x11Asked;
  // TRANSLATORS: the display words below stand for %s in "cannot open %s;
  // run pintu on a desktop, or under xvfb-run".
  const std::string x11Words = x11.empty() ? _("the display (none)") : Format(_("the display %s"), {x11});

  // Wayland as libwayland finds it: a descriptor a compositor handed over,
  // else the socket WAYLAND_DISPLAY names (an empty name is none), else the
  // default one; a relative name lies in the runtime folder.
  const bool handedOver = !variable("WAYLAND_SOCKET").empty();
  const std::string wayland = isSet("WAYLAND_DISPLAY") ? variable("WAYLAND_DISPLAY") : "wayland-0";
  const std::string runtime = variable("XDG_RUNTIME_DIR");
  std::string socket = wayland;
  if (!wayland.empty() && wayland[0] != '/') socket = runtime.empty() ? "" : runtime + "/" + wayland;
  const bool waylandThere = handedOver || (!socket.empty() && socketExists(socket));
  // TRANSLATORS: as above, a display in "cannot open %s; ...".
  const std::string waylandWords = handedOver        ? _("the Wayland display a compositor handed over")
                                   : wayland.empty() ? _("the Wayland display (none)")
                                                     : Format(_("the Wayland display %s"), {wayland});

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
        // TRANSLATORS: as above, a display in "cannot open %s; ...".
        words.push_back(Format(_("the platform '%s'"), {asked.substr(start, end - start)}));
      start = end + 1;
    }
    return {"", Joined(words), false};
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
  if (platforms.empty() && isSet("WAYLAND_DISPLAY") && !wayland.empty()) return {"", waylandWords, true};
  // TRANSLATORS: as above, after "cannot open ".
  if (platforms.empty()) return {"", _("a display: neither DISPLAY nor WAYLAND_DISPLAY is set"), true};
  std::string platform;
  for (const std::string& p : platforms) platform += (platform.empty() ? "" : ";") + p;
  return {platform, Joined(words), false};
}
