#pragma once

#include <string>

// Puts the C library's gettext in place for the language the environment
// asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), reading our catalogues
// from the build's locale/ folder beside the program, or else from where
// they are installed. gettext then reads LANGUAGE, set to that language.
// Where the C library serves no catalogue (the player's locale is not
// installed, or is C or C.UTF-8), the program reads the same catalogue
// itself.
void UseSystemCatalogue();

// Whether the C library's gettext serves our catalogue of |language|.
bool GettextServes(const std::string& language);

// Loads Qt's own translations for its dialogs and menus, in the same
// language; after the application object exists.
void UseQtTranslations();
