// The Windows program in the player's language: the catalogue that the
// system's preferred languages choose, read from the program's own
// resources, speaks in the error box and the open dialog. The language is
// Wine's, from the LC_ALL the tests were started with; the script that runs
// them (wine_languages.sh) says what it should be:
//   PINTU_PROGRAM   pintu.exe, whose resources are read
//   PINTU_LANGUAGE  "zh_TW", "zh_CN", or "" for English

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/form/Texts.h"
#include "gui/raster/Exception.h"
#include "gui/services/PictureFiles.h"
#include "gui/win32/ErrorBox.h"
#include "gui/win32/Layout.h"
#include "gui/win32/OpenDialog.h"
#include "gui/win32/PictureFile.h"
#include "gui/win32/PlayersLanguage.h"
#include "gui/win32/Text.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/win32/DialogWatch.h"
#include "tests/win32/Win32Window.h"

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// pintu.exe's resources, read as data: the catalogues it carries.
HMODULE ProgramResources() {
  static HMODULE program = LoadLibraryExW(Wide(Variable("PINTU_PROGRAM")).c_str(), nullptr,
                                          LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  return program;
}

// The player's language put in place as the program does it at its start,
// before any form is made, since a form translates its texts as it is made.
class PlayersLanguage : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(ProgramResources()) << "cannot read the resources of \"" << Variable("PINTU_PROGRAM") << '"';
    UseCatalogueFrom(ProgramResources(), PreferredLanguages());
  }
};
::testing::Environment* const kPlayersLanguage = ::testing::AddGlobalTestEnvironment(new PlayersLanguage);

// What each language says: the error box's title, its text for a file
// that is no picture ("%s" its name), and the open dialog's title and
// kinds of file. Written here as a reader of each expects them, not taken
// from the catalogues, so that a catalogue not read, or the wrong one,
// shows.
struct Speech {
  std::string language;
  std::wstring boxTitle, notAPicture, dialogTitle;
  std::vector<std::wstring> kinds;
};
// A Chinese language's words, from the tests' data file.
Speech InChinese(const std::string& language) {
  const auto said = [&language](const char* name) { return Wide(ExpectedText(language + "." + name)); };
  return {
      language, said("box_title"), said("not_a_picture"), said("open_dialog"), {said("pictures"), said("all_files")}};
}

const Speech kSpeeches[] = {
    {"",
     L"pintu",
     L"Cannot use '%s' as the puzzle: it is not a picture this program can read.",
     L"Open a picture",
     {L"Pictures", L"All files"}},
    InChinese("zh_TW"),
    InChinese("zh_CN"),
};

const Speech& Expected() {
  for (const Speech& speech : kSpeeches)
    if (speech.language == Variable("PINTU_LANGUAGE")) return speech;
  ADD_FAILURE() << "no texts for the language \"" << Variable("PINTU_LANGUAGE") << '"';
  return kSpeeches[0];
}

std::wstring Filled(std::wstring pattern, const std::wstring& name) {
  return pattern.replace(pattern.find(L"%s"), 2, name);
}

TEST(Win32Language, TheSystemsPreferenceChoosesTheCatalogue) {
  EXPECT_EQ(texts::Language(), Expected().language)
      << "Windows prefers " << ::testing::PrintToString(PreferredLanguages());
}

// A file that is no picture, refused by the system's picture readers, as
// the player sees it.
TEST(Win32Language, ARefusedPictureIsSaidInTheBox) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring name = std::wstring(folder) + L"pintu-notes-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, "not a picture\r\n", 15, &written, nullptr);
  CloseHandle(file);
  std::string message;
  try {
    TBitmap out;
    MakeWin32PictureFiles()->Read(Utf8(name), 64, 1, out);
  } catch (const Exception& e) {
    message = e.Message();
  }
  DeleteFileW(name.c_str());
  const DialogSeen box = WhenADialogOpens([&] { ShowErrorBox(message); });
  EXPECT_EQ(box.title, Expected().boxTitle);
  EXPECT_EQ(box.text, Filled(Expected().notAPicture, name));
}

// The kinds of file the open dialog offers, from its list of them (cmb1
// of <dlgs.h>, which needs more of windows.h than the lean one we use).
constexpr int kKindsList = 0x470;
std::vector<std::wstring> g_kinds;
void ReadKindsAndCancel(HWND dialog) {
  HWND list = GetDlgItem(dialog, kKindsList);
  const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring kind(static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, i, 0)), L'\0');
    SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(kind.data()));
    g_kinds.push_back(kind);
  }
  Cancel(dialog);
}

using Win32LanguageWindow = Win32Window;

std::wstring FaceOf(HFONT font) {
  LOGFONTW named{};
  GetObjectW(font, sizeof named, &named);
  return named.lfFaceName;
}

// The controls' text is drawn in the description's face where that has
// the glyphs of the player's language (the program's name in it shows),
// else in the system's message font, where that has them. In a Chinese
// locale Wine puts a Chinese face in place of the game's, as Windows links
// one to it; DejaVu Sans is a face of this system with no Chinese.
TEST_F(Win32LanguageWindow, TheControlsFontHasTheLanguagesGlyphs) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  const HFONT message = CreateFontIndirectW(&metrics.lfMessageFont);
  const bool english = Expected().language.empty();
  // Else the fallback below would go unchecked.
  if (!english) {
    ASSERT_TRUE(WritesPlayersLanguage(message)) << "the message font cannot write the language here";
  }
  const std::string described = form.Font.Name;
  const struct {
    const char* described;
    std::wstring face;  // as drawn
    bool chinese;       // whether it has Chinese in a Chinese locale
  } faces[] = {{"MS Sans Serif", L"Microsoft Sans Serif", true}, {"DejaVu Sans", L"DejaVu Sans", false}};
  for (const auto& f : faces) {
    SCOPED_TRACE(f.described);
    form.Font.Name = f.described;
    const HFONT made = MakeFont(form, 96);
    const HFONT own = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, f.face.c_str());
    ASSERT_EQ(WritesPlayersLanguage(own), english || f.chinese) << "the system's fonts are not as this test knows them";
    if (WritesPlayersLanguage(own)) {
      EXPECT_EQ(FaceOf(made), f.face);
    } else {
      EXPECT_EQ(FaceOf(made), std::wstring(metrics.lfMessageFont.lfFaceName));
      EXPECT_TRUE(WritesPlayersLanguage(made));
    }
    DeleteObject(own);
    DeleteObject(made);
  }
  form.Font.Name = described;
  DeleteObject(message);
}

TEST_F(Win32LanguageWindow, TheOpenDialogSaysItsTitleAndKinds) {
  g_kinds.clear();
  const DialogSeen dialog = WhenADialogOpens([&] { ChooseFiles(form, window); }, ReadKindsAndCancel);
  EXPECT_EQ(dialog.title, Expected().dialogTitle);
  EXPECT_EQ(g_kinds, Expected().kinds);
}

// A module with no catalogue for the language chosen, or one whose
// catalogue cannot be read, leaves every text in English; this test's own
// resources hold no Traditional catalogue and a Simplified one that is
// not a catalogue at all.
TEST(Win32Language, NoCatalogueOrAnUnreadableOneMeansEnglish) {
  const struct {
    int line;
    std::vector<std::string> preferred;
  } cases[] = {
      {__LINE__, {"zh-TW"}},
      {__LINE__, {"zh-CN"}},
      {__LINE__, {"zh-SG", "zh-TW"}},  // the first choice unreadable: English, not the next
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    UseCatalogueFrom(GetModuleHandleW(nullptr), c.preferred);
    EXPECT_EQ(texts::Language(), "");
    EXPECT_STREQ(_("Open a picture"), "Open a picture");
  }
  UseCatalogueFrom(ProgramResources(), PreferredLanguages());
}

}  // namespace
