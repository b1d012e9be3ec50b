#pragma once

#include <QWidget>

#include "gui/form/Backend.h"
#include "gui/form/Form.h"

// Keeps |form|'s pictures at the detail of the screen |window| is on. When
// the window moves to a screen of another scale, or the scale changes, the
// new detail is delivered to the form through |deliver|. No piece is lost.
void FollowScreenDetail(QWidget& window, TForm& form, const EventDelivery& deliver);

// The detail of the primary screen: the one a new window most likely opens
// on, before any is made.
int PrimaryScreenDetail();
