#pragma once

#include <QWidget>
#include <memory>

#include "gui/Form.h"

// A top-level window for a form, with a real widget for each control,
// kept in step with them.
std::unique_ptr<QWidget> MakeFormWindow(TForm& form);

// Sets the outer frame to the form's size once the window manager has
// framed the window.
void FitFrame(QWidget& window, const TForm& form);
