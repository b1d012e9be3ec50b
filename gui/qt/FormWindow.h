#pragma once

#include <QWidget>
#include <memory>

#include "gui/form/Backend.h"
#include "gui/form/Form.h"

// A top-level window for a form, with a real widget for each control, kept
// in step with them; every event's handler runs through |deliver|.
std::unique_ptr<QWidget> MakeFormWindow(TForm& form, const EventDelivery& deliver);

// The main form's top-level window, if there is one: the owner of error
// boxes, even while another program has the keyboard.
QWidget* FormWindow();
