#pragma once

#include <QWidget>

#include "gui/form/Backend.h"
#include "gui/form/Control.h"

// A real widget for |control| inside |parent|, kept in step with it; every
// event's handler runs through |deliver|. Null for a control with no
// widget of its own.
QWidget* MakeWidget(TControl& control, const EventDelivery& deliver, QWidget* parent);
