#pragma once

#include <QWidget>

#include "gui/form/Form.h"

// The form's Width and Height are the window's outer size, frame and title
// bar included, but the frame is known only once a window manager has put
// it around the window. This watches the window until then and fits its
// client area, once, so that the outside comes to the form's size.
void FitFrameWhenKnown(QWidget& window, const TForm& form);
