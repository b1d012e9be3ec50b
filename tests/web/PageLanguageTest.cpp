// The page's language, in node: the catalogue the browser's preferred
// languages choose, from those built into the program, and English
// whenever a catalogue is missing or does not read.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/form/Texts.h"
#include "gui/web/BuiltInCatalogues.h"
#include "gui/web/PageLanguage.h"
#include "tests/support/ExpectedTexts.h"

namespace {

using Catalogues = std::function<std::string(const std::string& language)>;

// The program's own, as it reads them.
const Catalogues kBuiltIn = [](const std::string& language) { return std::string(BuiltInCatalogue(language)); };
// None at all, and a Taiwan catalogue that is not one.
const Catalogues kNone = [](const std::string&) { return std::string(); };
const Catalogues kBroken = [](const std::string& language) {
  return language == "zh_TW" ? std::string("these are words, not a catalogue\n")
                             : std::string(BuiltInCatalogue(language));
};

class PageLanguage : public testing::Test {
 protected:
  // The texts are one for the whole program: each case leaves them in English.
  void TearDown() override { texts::UseCatalogue(nullptr, ""); }
};

TEST_F(PageLanguage, TheBrowsersLanguagesChooseTheCatalogue) {
  const std::string traditional = ExpectedText("zh_TW.board_name"), simplified = ExpectedText("zh_CN.board_name");
  const struct {
    int line;
    std::vector<std::string> preferred;
    const Catalogues& catalogues;
    std::string tag, language, board;
  } kCases[] = {
      {__LINE__, {"zh-TW"}, kBuiltIn, "zh-TW", "zh_TW", traditional},
      {__LINE__, {"zh-CN"}, kBuiltIn, "zh-CN", "zh_CN", simplified},
      {__LINE__, {"en-US", "zh-TW"}, kBuiltIn, "en", "", "Puzzle board"},
      // Hong Kong reads Taiwan's catalogue, Singapore the mainland's.
      {__LINE__, {"zh-HK"}, kBuiltIn, "zh-TW", "zh_TW", traditional},
      {__LINE__, {"zh-SG"}, kBuiltIn, "zh-CN", "zh_CN", simplified},
      // Mandarin named as such: the page says the catalogue's tag.
      {__LINE__, {"zh-cmn-Hant-TW"}, kBuiltIn, "zh-TW", "zh_TW", traditional},
      {__LINE__, {"fr-FR", "zh-TW"}, kBuiltIn, "zh-TW", "zh_TW", traditional},
      {__LINE__, {}, kBuiltIn, "en", "", "Puzzle board"},
      // A catalogue that is missing, or does not read, is English, and the
      // page says so: never a failure, never a page marked as Chinese with
      // English words.
      {__LINE__, {"zh-TW"}, kNone, "en", "", "Puzzle board"},
      {__LINE__, {"zh-TW"}, kBroken, "en", "", "Puzzle board"},
      // One that does not read leaves none in place from before.
      {__LINE__, {"zh-CN"}, kBuiltIn, "zh-CN", "zh_CN", simplified},
      {__LINE__, {"zh-TW"}, kBroken, "en", "", "Puzzle board"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    EXPECT_EQ(UsePageLanguage(c.preferred, c.catalogues), c.tag);
    EXPECT_EQ(texts::Language(), c.language);
    EXPECT_STREQ(_("Puzzle board"), c.board.c_str());
  }
}

}  // namespace
