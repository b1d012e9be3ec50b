#pragma once

// Puts the C library's gettext in place for the language the environment
// asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), reading our catalogues
// from the build's locale/ folder beside the program, or else from where
// they are installed; where the C library serves none (the player's
// locale is not installed), the program reads the same catalogue itself.
void UseSystemCatalogue();

// Loads Qt's own translations for its dialogs and menus, in the same
// language; after the application object exists.
void UseQtTranslations();
