// Texts in the player's language: placeholders filled as a translator
// writes them, plural rules, which catalogue a player's preferences choose,
// and compiled catalogues read, whole or damaged.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gui/form/Format.h"
#include "gui/form/Texts.h"
#include "gui/services/CompiledCatalogue.h"
#include "gui/services/Languages.h"
#include "gui/services/PluralRule.h"

namespace {

using namespace std::string_literals;  // "...\0..."s keeps the NULs within

TEST(Texts, FormatFillsPlaceholdersInAnyOrder) {
  const struct {
    int line;
    std::string pattern;
    std::string expected;
  } cases[] = {
      {__LINE__, "%s, blank at column %d, row %d", "3 x 3, blank at column 2, row 3"},
      // A translation puts them in its own order, and may use one twice.
      {__LINE__, "%1$s，空格在第 %3$d 行、第 %2$d 列", "3 x 3，空格在第 3 行、第 2 列"},
      {__LINE__, "%3$d %3$d", "3 3"},
      {__LINE__, "100%% %s", "100% 3 x 3"},
      // What is no placeholder of ours stays as written; one with no
      // argument comes out empty.
      {__LINE__, "%x %", "%x %"},
      {__LINE__, "%4$s|%0$s|%s %d %d %s", "||3 x 3 2 3 "},
      {__LINE__, "%ld and %lld", "3 x 3 and 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Format(c.pattern, {"3 x 3", 2, 3}), c.expected);
  }
}

TEST(Texts, PluralRulesChooseTheFormsGettextWould) {
  const struct {
    int line;
    const char* header;
    int forms;
    std::map<unsigned long, unsigned long> formFor;
  } cases[] = {
      {__LINE__, "Plural-Forms: nplurals=1; plural=0;\n", 1, {{0, 0}, {1, 0}, {2, 0}}},
      {__LINE__, "Language: en\nPlural-Forms: nplurals=2; plural=(n != 1);\n", 2, {{0, 1}, {1, 0}, {2, 1}}},
      {__LINE__, "Plural-Forms: nplurals=2; plural=n>1;", 2, {{0, 0}, {1, 0}, {2, 1}}},
      // The line may end the expression, as gettext reads it.
      {__LINE__, "Plural-Forms: nplurals=2; plural=n>1\nLanguage: fr\n", 2, {{1, 0}, {2, 1}}},
      {__LINE__,
       "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
       "n%100>=20) ? 1 : 2);\n",
       3,
       {{1, 0}, {2, 1}, {5, 2}, {11, 2}, {12, 2}, {21, 0}, {22, 1}, {111, 2}, {1002, 1}}},
      {__LINE__,
       "Plural-Forms: nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
       "n%100>=11 ? 4 : 5;\n",
       6,
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}, {103, 3}}},
      {__LINE__, "Plural-Forms: nplurals=2; plural=!(n == 1) + n / 0 * 0 + n % 0;", 2, {{1, 0}, {7, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<PluralRule> rule = PluralRule::FromHeader(c.header);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->Forms(), c.forms);
    for (const auto& [n, form] : c.formFor) EXPECT_EQ(rule->FormFor(n), form) << "n = " << n;
  }
  // Lines that cannot be read leave the catalogue to English's rule.
  for (const char* header :
       {"", "Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n", "Plural-Forms: nplurals=2; plural=(n != 1;\n",
        "Plural-Forms: nplurals=2; plural=n ? 1;\n", "Plural-Forms: nplurals=0; plural=0;\n",
        "Plural-Forms: nplurals=2; plural=n x 1;\n", "Plural-Forms: nplurals=2;\nplural=n;\n"}) {
    SCOPED_TRACE(header);
    EXPECT_FALSE(PluralRule::FromHeader(header));
  }
  // Nested past reason, as only a damaged catalogue would be: refused, and
  // the stack spared.
  EXPECT_FALSE(PluralRule::FromHeader("Plural-Forms: nplurals=2; plural=" + std::string(100000, '(') + "n;"));
  EXPECT_FALSE(PluralRule::FromHeader("Plural-Forms: nplurals=2; plural=" + std::string(100000, '!') + "n;"));
  EXPECT_EQ(PluralRule().FormFor(1), 0u);
  EXPECT_EQ(PluralRule().FormFor(3), 1u);
}

TEST(Texts, PreferencesChooseACatalogue) {
  const struct {
    int line;
    std::vector<std::string> preferred;
    std::string language;
  } cases[] = {
      {__LINE__, {"zh_TW.UTF-8"}, "zh_TW"},
      {__LINE__, {"zh-TW"}, "zh_TW"},
      {__LINE__, {"zh_CN.UTF-8"}, "zh_CN"},
      {__LINE__, {"zh-cn"}, "zh_CN"},
      // Hong Kong and Macau read Taiwan's catalogue, Singapore the
      // mainland's; a script says more than a region.
      {__LINE__, {"zh_HK.UTF-8"}, "zh_TW"},
      {__LINE__, {"zh-MO"}, "zh_TW"},
      {__LINE__, {"zh_SG.UTF-8"}, "zh_CN"},
      {__LINE__, {"zh-Hant"}, "zh_TW"},
      {__LINE__, {"zh-Hans-HK"}, "zh_CN"},
      {__LINE__, {"zh-Hant-CN"}, "zh_TW"},
      {__LINE__, {"zh"}, "zh_CN"},
      // Cantonese, also as an extended language of Chinese.
      {__LINE__, {"zh-yue-HK"}, "zh_TW"},
      {__LINE__, {"yue-Hant-HK"}, "zh_TW"},
      {__LINE__, {"yue-Hans-CN"}, "zh_CN"},
      // The other Chinese languages of the system's locales, and Mandarin
      // named as such, read what their region or script reads.
      {__LINE__, {"cmn_TW.UTF-8"}, "zh_TW"},
      {__LINE__, {"nan_TW.UTF-8"}, "zh_TW"},
      {__LINE__, {"nan_TW.UTF-8@latin"}, "zh_TW"},
      {__LINE__, {"hak_TW.UTF-8"}, "zh_TW"},
      {__LINE__, {"lzh_TW.UTF-8"}, "zh_TW"},
      {__LINE__, {"zh-cmn-Hant-TW"}, "zh_TW"},
      {__LINE__, {"zh-cmn-Hans-CN"}, "zh_CN"},
      {__LINE__, {"cmn-Hant"}, "zh_TW"},
      {__LINE__, {"cmn"}, "zh_CN"},
      // Cantonese keeps its own default where no region or script says
      // more.
      {__LINE__, {"yue"}, "zh_TW"},
      // English, or what we have no catalogue for, is English; a language
      // we lack gives way to the next one asked for.
      {__LINE__, {"en_US.UTF-8", "zh_TW"}, ""},
      {__LINE__, {"fr_FR.UTF-8", "zh_TW"}, "zh_TW"},
      {__LINE__, {"fr_FR.UTF-8"}, ""},
      {__LINE__, {"C"}, ""},
      {__LINE__, {"C.UTF-8"}, ""},
      {__LINE__, {""}, ""},
      {__LINE__, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ChooseLanguage(c.preferred), c.language);
  }
}

TEST(Texts, TheEnvironmentIsReadAsGettextReadsIt) {
  const struct {
    int line;
    std::map<std::string, std::string> environment;
    std::vector<std::string> preferred;
  } cases[] = {
      {__LINE__, {}, {"C"}},
      {__LINE__, {{"LANG", "zh_TW.UTF-8"}}, {"zh_TW.UTF-8"}},
      {__LINE__, {{"LANG", "zh_TW.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, {"zh_CN.UTF-8"}},
      {__LINE__, {{"LANG", "zh_TW.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, {"en_GB.UTF-8"}},
      {__LINE__, {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:zh_HK::en"}}, {"fr", "zh_HK", "en"}},
      {__LINE__, {{"LANG", "C.UTF-8"}, {"LANGUAGE", "zh_TW"}}, {"zh_TW"}},
      // In the C locale LANGUAGE is not read, as gettext does not.
      {__LINE__, {{"LANGUAGE", "zh_TW"}}, {"C"}},
      {__LINE__, {{"LANG", "C"}, {"LANGUAGE", "zh_TW"}}, {"C"}},
      {__LINE__, {{"LC_ALL", "POSIX"}, {"LANG", "zh_TW.UTF-8"}, {"LANGUAGE", "zh_TW"}}, {"C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LanguagesFromEnvironment([&](const char* name) -> const char* {
                const auto found = c.environment.find(name);
                return found == c.environment.end() ? nullptr : found->second.c_str();
              }),
              c.preferred);
  }
}

// A compiled catalogue of |messages| (original -> translation, with NULs
// where a plural's forms part), as msgfmt lays it out, in either byte order.
std::string CompiledBytes(const std::map<std::string, std::string>& messages, bool bigEndian = false) {
  std::string out;
  auto word = [&](std::uint32_t w) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(bigEndian ? w >> (24 - 8 * i) : w >> (8 * i));
  };
  const std::uint32_t count = static_cast<std::uint32_t>(messages.size());
  const std::uint32_t originals = 28, translations = originals + 8 * count;
  std::uint32_t at = translations + 8 * count;
  word(0x950412de), word(0), word(count), word(originals), word(translations), word(0), word(0);
  std::string strings;
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& [original, translation] : messages) {
      const std::string& s = pass == 0 ? original : translation;
      word(static_cast<std::uint32_t>(s.size())), word(at);
      strings += s + '\0';
      at += static_cast<std::uint32_t>(s.size() + 1);
    }
  return out + strings;
}

const std::map<std::string, std::string> kMessages = {
    {"", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=n>1;\n"},
    {"Blank tile", "Case vide"},
    {"one file\0%d files"s, "%d fichier\0%d fichiers"s},
    {"one box\0%d boxes"s, "%d boîte"s},                      // a form missing
    {"one cat\0%d cats"s, "%d chat\0%d chats\0%d chatons"s},  // one too many
};

TEST(Texts, ACompiledCatalogueIsReadInEitherByteOrder) {
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian);
    const std::unique_ptr<CompiledCatalogue> catalogue = CompiledCatalogue::Read(CompiledBytes(kMessages, bigEndian));
    ASSERT_TRUE(catalogue);
    EXPECT_STREQ(catalogue->Find("Blank tile"), "Case vide");
    EXPECT_STREQ(catalogue->Find("Grid size"), "Grid size");
    EXPECT_STREQ(catalogue->FindPlural("one file", "%d files", 0), "%d fichier");
    EXPECT_STREQ(catalogue->FindPlural("one file", "%d files", 1), "%d fichier");
    EXPECT_STREQ(catalogue->FindPlural("one file", "%d files", 2), "%d fichiers");
    // A form missing, or one the rule has no room for, is the first, as
    // gettext has it.
    EXPECT_STREQ(catalogue->FindPlural("one box", "%d boxes", 2), "%d boîte");
    EXPECT_STREQ(catalogue->FindPlural("one cat", "%d cats", 2), "%d chats");
    EXPECT_STREQ(catalogue->FindPlural("no such", "%d such", 2), "%d such");
  }
}

// A rule that names a form past its own count gets the first, as gettext
// gives it, though the translation has that many.
TEST(Texts, AFormPastTheRulesCountIsTheFirst) {
  const std::unique_ptr<CompiledCatalogue> catalogue = CompiledCatalogue::Read(CompiledBytes({
      {"", "Plural-Forms: nplurals=2; plural=n;\n"},
      {"one\0many"s, "zero\0one\0two"s},
  }));
  ASSERT_TRUE(catalogue);
  EXPECT_STREQ(catalogue->FindPlural("one", "many", 1), "one");
  EXPECT_STREQ(catalogue->FindPlural("one", "many", 2), "zero");
}

TEST(Texts, ADamagedCatalogueIsRefusedWhole) {
  const std::string good = CompiledBytes(kMessages);
  std::vector<std::string> damaged = {"", good.substr(0, 27), good.substr(0, good.size() - 1)};
  // Every word of the header and the tables, made to point past the end.
  for (std::size_t at = 4; at < 28 + 16 * kMessages.size(); at += 4) {
    if (at == 20 || at == 24) continue;  // the hash table, which is not read
    std::string bad = good;
    bad[at + 3] = '\x7f';
    damaged.push_back(bad);
  }
  std::string wrongMagic = good;
  wrongMagic[0] = 'x';
  damaged.push_back(wrongMagic);
  std::string noNul = good;
  noNul.back() = 'x';  // the last string does not end
  damaged.push_back(noNul);
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(CompiledCatalogue::Read(damaged[i]));
  }
}

// The catalogue in place is the one every marked text is read through;
// without one, the texts are as written.
TEST(Texts, MarkedTextsGoThroughTheCatalogueInPlace) {
  texts::UseCatalogue(CompiledCatalogue::Read(CompiledBytes(kMessages)), "fr");
  EXPECT_EQ(texts::Language(), "fr");
  EXPECT_STREQ(_("Blank tile"), "Case vide");
  EXPECT_STREQ(texts::Plural("one file", "%d files", 3), "%d fichiers");
  texts::UseCatalogue(nullptr, "fr");
  EXPECT_EQ(texts::Language(), "");
  EXPECT_STREQ(_("Blank tile"), "Blank tile");
  EXPECT_STREQ(texts::Plural("one file", "%d files", 1), "one file");
  EXPECT_STREQ(texts::Plural("one file", "%d files", 0), "%d files");
}

}  // namespace
