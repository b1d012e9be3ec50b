#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include "gui/form/Backend.h"
#include "gui/form/Image.h"
#include "gui/services/ScaledPicture.h"

// Shows a picture control's bitmap at its top-left corner, at its logical
// size: one to one where the screen has the bitmap's detail, else scaled by
// area. Passes presses on as the control's OnMouseDown, in picture pixels,
// every device pixel of a picture pixel to that pixel, at any scale. A
// control with a key handler takes the keyboard, by Tab or a click, and
// shows that it has it with a frame around it, outside its picture.
class ImageWidget : public QWidget, private ControlView {
 public:
  ImageWidget(TImage& image, EventDelivery deliver, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Presses its parent gets on the widget's last device row or column.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the control asks of its view.
  void Redraw(const TRect& area) override;
  void Resized() override;
  void TakeFocus() override;
  // A press that |receiver| (this widget, or its parent) got.
  void Press(QMouseEvent* event, bool doubleClick, const QWidget& receiver);
  // Where a press that |receiver| got lies in this widget, in logical
  // pixels, unrounded.
  QPointF Unrounded(const QMouseEvent& event, const QWidget& receiver) const;
  // Changes arrive a pixel at a time at worst; gather them into one update.
  void Invalidate(const QRect& area);
  void PlaceFocusFrame();
  TImage& image_;
  EventDelivery deliver_;
  QRect pending_;
  ScaledPicture scaled_;
  QWidget* focusFrame_ = nullptr;  // a sibling behind this widget, a little larger
};
