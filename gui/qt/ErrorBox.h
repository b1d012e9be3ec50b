#pragma once

#include <QString>

// Shows |message| in a modal error box, as plain text: a file's name is
// shown as it is, never as markup. The game's window owns the box, also
// while another program has the keyboard (a drop from a file manager).
void ShowErrorBox(const QString& message);
