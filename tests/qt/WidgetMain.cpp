// The widget tests' entry: one application object for all of them, kept
// apart from the developer's desktop, in the language the environment asks
// for. Qt writes its settings (the file
// dialog's) to a scratch folder, not the user's, and no desktop theme brings
// its native dialogs, which tests cannot drive: only the tests' own
// stand-in, when asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "gui/qt/PlayersLanguage.h"
#include "gui/services/Platform.h"
#include "tests/qt/DesktopDialog.h"

int main(int argc, char** argv) {
  const QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  qputenv("QT_QPA_PLATFORMTHEME", DesktopDialogInUse() ? kDesktopDialogTheme : "");
  for (const char* desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"}) unsetenv(desktop);
  // In the language the environment asks for, as the program would be.
  UsePlayersLanguage();
  QApplication app(argc, argv);
  UseQtTranslations();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
