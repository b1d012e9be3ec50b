#pragma once

// A stand-in for a desktop's own open dialog, as a platform theme brings
// it: it shows nothing and at once answers with the address a test set.
// The widget tests use it when started with PINTU_TEST_DESKTOP_DIALOG set
// (and the build found Qt's platform headers); otherwise Qt's own dialog,
// made of widgets, opens.

#include <QUrl>

// The theme that brings it, by the name Qt's plugins are asked for.
inline constexpr char kDesktopDialogTheme[] = "pintu-test-desktop-dialog";

// The address the next dialog answers with.
inline QUrl g_desktopDialogChoice;

// Whether the dialogs that open are to be the stand-in's.
inline bool DesktopDialogInUse() { return qEnvironmentVariableIsSet("PINTU_TEST_DESKTOP_DIALOG"); }
