#include "gui/win32/Faces.h"

#include "gui/win32/Text.h"

namespace {

// The interface face of each language that Windows has one for.
struct LanguageFace {
  const char* language;
  const wchar_t* face;
};
constexpr LanguageFace kLanguageFaces[] = {
    {"zh_TW", L"Microsoft JhengHei UI"},
    {"zh_CN", L"Microsoft YaHei UI"},
};

// The face the form names, or, for one that Windows keeps only as bitmaps
// at a few sizes, its outline successor of the same design and metrics,
// which scales with the screen.
std::wstring OutlineFace(const std::string& name) {
  return name == "MS Sans Serif" ? L"Microsoft Sans Serif" : Wide(name);
}

}  // namespace

std::wstring ControlsFace(const std::string& described, const std::string& language, const SystemFaces& system) {
  for (const LanguageFace& own : kLanguageFaces)
    if (language == own.language && system.installed(own.face)) return own.face;
  const std::wstring outline = OutlineFace(described);
  if (system.writes(outline) || system.message.empty()) return outline;
  return system.message;
}
