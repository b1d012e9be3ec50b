#include "gui/qt/SystemCatalogue.h"

#include <libintl.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "gui/form/Texts.h"
#include "gui/services/CatalogueChoice.h"
#include "gui/services/Languages.h"
#include "gui/services/WholeFile.h"

namespace {

constexpr const char* kDomain = "pintu";

class SystemCatalogue : public texts::Catalogue {
 public:
  const char* Find(const char* text) const override { return dgettext(kDomain, text); }
  const char* FindPlural(const char* one, const char* many, unsigned long n) const override {
    return dngettext(kDomain, one, many, n);
  }
};

// Where the catalogues are: a build's locale/ folder beside the program
// (so that a build plays in the player's language before it is installed),
// or the installed ones.
std::string CatalogueFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = program.parent_path() / "locale";
    if (std::filesystem::is_directory(beside, error)) return beside.string();
  }
  return PINTU_LOCALEDIR;
}

}  // namespace

bool GettextServes(const std::string& language) {
  // The header, the translation of "", names the catalogue's language.
  return std::string_view(dgettext(kDomain, "")).find("Language: " + language + "\n") != std::string_view::npos;
}

void UseSystemCatalogue() {
  const std::string language = ChooseLanguage(LanguagesFromEnvironment(std::getenv));
  if (language.empty()) return;  // English, as written
  // The language chosen is the one gettext looks for, whatever it would
  // have made of the environment: Hong Kong's reads Taiwan's catalogue.
  const char* asked = std::getenv("LANGUAGE");
  const std::string players = asked ? asked : "";
  setenv("LANGUAGE", language.c_str(), 1);
  std::setlocale(LC_MESSAGES, "");
  const std::string folder = CatalogueFolder();
  bindtextdomain(kDomain, folder.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
  if (GettextServes(language)) {
    // gettext reads LANGUAGE at every look-up: it stays as set.
    texts::UseCatalogue(std::make_unique<SystemCatalogue>(), language);
    return;
  }
  // gettext serves a catalogue only in an installed locale other than C
  // (newer C libraries count C.UTF-8 as C, where LANGUAGE then goes
  // unread): the program reads the same catalogue itself, and the player's
  // LANGUAGE is given back to whatever else reads it.
  if (asked)
    setenv("LANGUAGE", players.c_str(), 1);
  else
    unsetenv("LANGUAGE");
  UseCompiledCatalogue(language, WholeFile(CataloguePath(folder, language)));
}

void UseQtTranslations() {
  const std::string& language = texts::Language();
  if (language.empty()) return;
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  // Qt's own translations are a separate package; without them its
  // buttons stay in English.
  if (translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator.release());
}
