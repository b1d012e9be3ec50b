// The face the controls' text is drawn in, chosen as Windows would answer.
// Windows' check for a font's glyphs sees only the font's own glyphs, not
// those of the fonts it links in for other scripts. So on an English
// Windows neither the form's face nor the message font "writes" Chinese.
// A Chinese player's Han characters would then take the forms of whatever
// font is linked in first, often a Japanese one.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gui/win32/Faces.h"
#include "gui/win32/Text.h"

namespace {

// A system with |installed| faces, of which |chinese| have Han glyphs of
// their own, and Segoe UI its message font.
SystemFaces System(std::set<std::wstring> installed, std::set<std::wstring> chinese, const std::string& language) {
  SystemFaces system;
  system.installed = [installed](const std::wstring& face) { return installed.count(face) != 0; };
  system.writes = [installed, chinese, language](const std::wstring& face) {
    return installed.count(face) != 0 && (language.empty() || chinese.count(face) != 0);
  };
  system.message = L"Segoe UI";
  return system;
}

TEST(Win32Faces, TheControlsFaceIsTheOneWindowsGivesThePlayersLanguage) {
  const std::set<std::wstring> windows = {L"Microsoft Sans Serif", L"Segoe UI", L"Microsoft JhengHei UI",
                                          L"Microsoft YaHei UI"};
  const std::set<std::wstring> chinese = {L"Microsoft JhengHei UI", L"Microsoft YaHei UI"};
  const struct {
    int line;
    std::string language;
    std::set<std::wstring> installed, chinese;
    std::wstring expected;
  } cases[] = {
      {__LINE__, "", windows, chinese, L"Microsoft Sans Serif"},
      // The faults: the message font was taken, which has no Han glyphs
      // of its own either.
      {__LINE__, "zh_TW", windows, chinese, L"Microsoft JhengHei UI"},
      {__LINE__, "zh_CN", windows, chinese, L"Microsoft YaHei UI"},
      // Where the language's face is missing (as under Wine), the form's
      // face if it writes the language, else the message font.
      {__LINE__, "zh_TW", {L"Microsoft Sans Serif", L"Segoe UI"}, {L"Microsoft Sans Serif"}, L"Microsoft Sans Serif"},
      {__LINE__, "zh_CN", {L"Microsoft Sans Serif", L"Segoe UI"}, {L"Segoe UI"}, L"Segoe UI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Utf8(ControlsFace("MS Sans Serif", c.language, System(c.installed, c.chinese, c.language))),
              Utf8(c.expected));
  }
}

}  // namespace
