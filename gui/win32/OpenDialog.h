#pragma once

#include "gui/form/Form.h"
#include "gui/win32/Windows.h"

// The system's open dialog, owned by |owner|, with |form|'s title and
// kinds of file; the chosen file goes to the form as a dropped one would.
void ChooseFiles(TForm& form, HWND owner);
