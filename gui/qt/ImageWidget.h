#pragma once

#include <QRect>
#include <QWidget>

#include "gui/Backend.h"
#include "gui/Image.h"

// Shows a picture control's bitmap unscaled at its top-left corner and
// passes presses on as the control's OnMouseDown, in picture pixels.
class ImageWidget : public QWidget {
 public:
  ImageWidget(TImage& image, EventDelivery deliver, QWidget* parent);
  ~ImageWidget() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Press(QMouseEvent* event, bool doubleClick);
  // Changes arrive a pixel at a time at worst; gather them into one update.
  void Invalidate(const QRect& area);

  TImage& image_;
  EventDelivery deliver_;
  QRect pending_;
};
