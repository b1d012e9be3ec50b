// The page's language, in node: the catalogue the browser's preferred
// languages choose, read from the build's compiled catalogues, and English
// whenever a catalogue is missing or does not read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gui/form/Texts.h"
#include "gui/web/PageLanguage.h"

namespace {

// The build's compiled catalogues (po/CMakeLists.txt), laid out as the
// program carries them.
const std::string kCatalogues = PINTU_TEST_LOCALE_DIR;

// A folder whose Taiwan catalogue is not one, in the test's own scratch.
std::string BrokenCatalogues() {
  const std::string folder = testing::TempDir() + "pintu-broken-locale";
  std::filesystem::create_directories(folder + "/zh_TW/LC_MESSAGES");
  std::ofstream(folder + "/zh_TW/LC_MESSAGES/pintu.mo", std::ios::binary) << "these are words, not a catalogue\n";
  return folder;
}

class PageLanguage : public testing::Test {
 protected:
  // The texts are one for the whole program: each case leaves them in English.
  void TearDown() override { texts::UseCatalogue(nullptr, ""); }
};

TEST_F(PageLanguage, TheBrowsersLanguagesChooseTheCatalogue) {
  const std::string broken = BrokenCatalogues();
  const struct {
    int line;
    std::vector<std::string> preferred;
    std::string folder;
    std::string tag, language, board;
  } kCases[] = {
      {__LINE__, {"zh-TW"}, kCatalogues, "zh-TW", "zh_TW", "拼圖板"},
      {__LINE__, {"zh-CN"}, kCatalogues, "zh-CN", "zh_CN", "拼图板"},
      {__LINE__, {"en-US", "zh-TW"}, kCatalogues, "en", "", "Puzzle board"},
      // Hong Kong reads Taiwan's catalogue, Singapore the mainland's.
      {__LINE__, {"zh-HK"}, kCatalogues, "zh-TW", "zh_TW", "拼圖板"},
      {__LINE__, {"zh-SG"}, kCatalogues, "zh-CN", "zh_CN", "拼图板"},
      {__LINE__, {"fr-FR", "zh-TW"}, kCatalogues, "zh-TW", "zh_TW", "拼圖板"},
      {__LINE__, {}, kCatalogues, "en", "", "Puzzle board"},
      // A catalogue that is missing, or does not read, is English, and the
      // page says so: never a failure, never a page marked as Chinese with
      // English words.
      {__LINE__, {"zh-TW"}, kCatalogues + "/no-such-folder", "en", "", "Puzzle board"},
      {__LINE__, {"zh-TW"}, broken, "en", "", "Puzzle board"},
      // One that does not read leaves none in place from before.
      {__LINE__, {"zh-CN"}, kCatalogues, "zh-CN", "zh_CN", "拼图板"},
      {__LINE__, {"zh-TW"}, broken, "en", "", "Puzzle board"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    EXPECT_EQ(UsePageLanguage(c.preferred, c.folder), c.tag);
    EXPECT_EQ(texts::Language(), c.language);
    EXPECT_STREQ(_("Puzzle board"), c.board.c_str());
  }
}

}  // namespace
