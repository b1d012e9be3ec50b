#pragma once

#include <QWidget>

#include "gui/form/Backend.h"
#include "gui/form/Form.h"

// What a form asks of its window beyond its controls: taking dropped
// files, its shortcuts and the open dialog. The files go to the form's
// OnOpenFiles, through |deliver|; what they mean is the form's to decide.
void AddWindowBehaviours(QWidget& window, TForm& form, const EventDelivery& deliver);
