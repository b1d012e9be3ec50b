#include "gui/qt/ImageWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

ImageWidget::ImageWidget(TImage& image, EventDelivery deliver, QWidget* parent)
    : QWidget(parent), image_(image), deliver_(std::move(deliver)) {
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  image.OnInvalidate = [this](const TRect& r) { Invalidate(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top)); };
  image.OnResize = [this] { resize(image_.Width, image_.Height); };
}

ImageWidget::~ImageWidget() {
  image_.OnInvalidate = nullptr;
  image_.OnResize = nullptr;
}

void ImageWidget::Invalidate(const QRect& area) {
  const bool scheduled = !pending_.isNull();
  pending_ |= area;
  if (scheduled) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        update(pending_);
        pending_ = QRect();
      },
      Qt::QueuedConnection);
}

void ImageWidget::paintEvent(QPaintEvent* event) {
  if (!image_.Picture.HasGraphic()) return;  // no picture: nothing to show
  const TBitmap& bitmap = image_.Picture.Bitmap();
  const QRect area = event->rect() & QRect(0, 0, bitmap.Width(), bitmap.Height());
  if (area.isEmpty()) return;
  // A view of the bitmap's own rows; drawn at logical pixels, so a high-DPI
  // screen scales it without smoothing.
  const QImage view(bitmap.Bits(), bitmap.Width(), bitmap.Height(), static_cast<qsizetype>(bitmap.Pitch()),
                    QImage::Format_BGR888);
  QPainter painter(this);
  painter.drawImage(area, view, area);
}

void ImageWidget::mousePressEvent(QMouseEvent* event) { Press(event, false); }

void ImageWidget::mouseDoubleClickEvent(QMouseEvent* event) { Press(event, true); }

void ImageWidget::Press(QMouseEvent* event, bool doubleClick) {
  TMouseButton button = TMouseButton::mbLeft;
  if (event->button() == Qt::RightButton) button = TMouseButton::mbRight;
  if (event->button() == Qt::MiddleButton) button = TMouseButton::mbMiddle;
  TShiftState shift = doubleClick ? ssDouble : 0;
  const Qt::KeyboardModifiers keys = event->modifiers();
  if (keys & Qt::ShiftModifier) shift |= ssShift;
  if (keys & Qt::ControlModifier) shift |= ssCtrl;
  if (keys & Qt::AltModifier) shift |= ssAlt;
  if (event->buttons() & Qt::LeftButton) shift |= ssLeft;
  if (event->buttons() & Qt::RightButton) shift |= ssRight;
  if (event->buttons() & Qt::MiddleButton) shift |= ssMiddle;
  const int x = static_cast<int>(std::floor(event->position().x()));
  const int y = static_cast<int>(std::floor(event->position().y()));
  if (image_.OnMouseDown) deliver_([this, button, shift, x, y] { image_.OnMouseDown(&image_, button, shift, x, y); });
  event->accept();
}
