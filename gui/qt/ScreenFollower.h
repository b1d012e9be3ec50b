#pragma once

#include <QWidget>

#include "gui/form/Backend.h"
#include "gui/form/Form.h"

// Keeps |form|'s pictures at the detail of the screen |window| is on: when
// the window moves to a screen of another scale, or the scale changes, the
// change is delivered to the form through |deliver|, and no piece is lost.
void FollowScreenDetail(QWidget& window, TForm& form, const EventDelivery& deliver);

// The detail of the primary screen: the one a new window most likely opens
// on, before any is made.
int PrimaryScreenDetail();
