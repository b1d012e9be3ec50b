#pragma once

// The player's language on Linux. It is chosen from the environment as
// gettext reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Its texts are
// read from our compiled catalogues by the program's own reader, as on
// Windows and in a browser, so they never depend on which locales the
// system has installed. The catalogues are those in the build's locale/
// folder beside the program, or else the installed ones.
// UsePlayersLanguage() (gui/services/Platform.h) puts the language in
// place.

// Loads Qt's own translations for its dialogs and menus, in the language
// the program speaks; after the application object exists.
void UseQtTranslations();
