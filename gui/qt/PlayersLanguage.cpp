#include "gui/qt/PlayersLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "gui/form/Texts.h"
#include "gui/services/Platform.h"
#include "gui/services/WholeFile.h"
#include "gui/texts/CatalogueChoice.h"
#include "gui/texts/Languages.h"

namespace {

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

void UsePlayersLanguage() {
  // The C library's gettext serves a catalogue, and reads LANGUAGE, only
  // where the player's locale is installed. So the program reads the
  // catalogue itself, and the same environment speaks the same language on
  // every machine.
  const std::string folder = CatalogueFolder();
  UseCompiledCatalogue(LanguagesFromEnvironment(std::getenv),
                       [&folder](const std::string& language) { return WholeFile(CataloguePath(folder, language)); });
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
