#include "gui/qt/DisplayChoice.h"

namespace {

bool Starts(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

DisplayChoice ChooseDisplay(const std::string& asked, const std::function<std::string(const char*)>& variable,
                            const std::function<bool(const std::string&)>& socketExists) {
  const std::string x11 = variable("DISPLAY");
  std::string wayland = variable("WAYLAND_DISPLAY");
  // A platform that needs no display (offscreen, vnc, ...) is Qt's to start.
  if (!asked.empty() && !Starts(asked, "xcb") && !Starts(asked, "wayland")) return {};
  if (Starts(asked, "xcb")) return {"", "the display " + (x11.empty() ? "(none)" : x11), x11.empty()};

  // A Wayland session: the socket named, or the default one of a session
  // that says it is Wayland's, in the runtime folder.
  const std::string runtime = variable("XDG_RUNTIME_DIR");
  if (wayland.empty() && variable("XDG_SESSION_TYPE") == "wayland") wayland = "wayland-0";
  // A relative name lies in the runtime folder; with none, nowhere.
  std::string socket = wayland;
  if (!wayland.empty() && wayland[0] != '/') socket = runtime.empty() ? "" : runtime + "/" + wayland;
  const bool waylandThere = !socket.empty() && socketExists(socket);
  const std::string waylandWords = "the Wayland display " + (wayland.empty() ? "(none)" : wayland);

  if (Starts(asked, "wayland")) return {"", waylandWords, !waylandThere};
  if (waylandThere) return {"wayland", waylandWords, false};
  if (!x11.empty()) return {"xcb", "the display " + x11, false};
  if (!wayland.empty()) return {"", waylandWords, true};
  return {"", "a display: neither DISPLAY nor WAYLAND_DISPLAY is set", true};
}
