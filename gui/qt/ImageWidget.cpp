#include "gui/qt/ImageWidget.h"

#include <QFocusEvent>
#include <QFocusFrame>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <new>

#include "gui/services/Input.h"
#include "gui/services/ScreenDetail.h"

namespace {

// The keyboard's mark: a ring in the highlight colour drawn just outside
// the picture, so the picture itself never changes for it. A focus frame,
// which assistive technology does not list among the window's controls;
// this one is placed by the widget it marks.
class FocusFrame : public QFocusFrame {
 public:
  static constexpr int kWidth = 3;
  explicit FocusFrame(QWidget* parent) : QFocusFrame(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Highlight);
    const QRect all = rect();
    painter.fillRect(QRect(0, 0, all.width(), kWidth), colour);
    painter.fillRect(QRect(0, all.height() - kWidth, all.width(), kWidth), colour);
    painter.fillRect(QRect(0, 0, kWidth, all.height()), colour);
    painter.fillRect(QRect(all.width() - kWidth, 0, kWidth, all.height()), colour);
  }
};

// The modifier keys held.
HeldKeys HeldKeysOf(Qt::KeyboardModifiers keys) {
  HeldKeys held;
  held.shift = keys & Qt::ShiftModifier;
  held.ctrl = keys & Qt::ControlModifier;
  held.alt = keys & Qt::AltModifier;
  held.logo = keys & Qt::MetaModifier;
  return held;
}

}  // namespace

ImageWidget::ImageWidget(TImage& image, EventDelivery deliver, QWidget* parent)
    : QWidget(parent), image_(image), deliver_(std::move(deliver)) {
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  if (image.OnKeyDown) {
    setFocusPolicy(Qt::StrongFocus);
    focusFrame_ = new FocusFrame(parent);
    focusFrame_->hide();
  }
  image.Attach(this);
  // Qt finds the widget under a press at its position rounded to a logical
  // pixel: a press on the last device row or column of this widget, half
  // a logical pixel from its edge, goes to the parent.
  if (parent) parent->installEventFilter(this);
}

void ImageWidget::Redraw(const TRect& r) {
  scaled_.Changed(r);
  QRect area(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  // At a fractional scale a device pixel on the area's edge mixes it with
  // its neighbour, and Qt repaints only the device pixels wholly inside:
  // one more logical pixel all round brings the mixed ones in.
  if (devicePixelRatioF() != std::floor(devicePixelRatioF())) area.adjust(-1, -1, 1, 1);
  Invalidate(area);
}

void ImageWidget::Resized() { resize(image_.Width, image_.Height); }

void ImageWidget::TakeFocus() {
  // Only a control with a key handler has a focus frame and takes the
  // keyboard.
  if (focusFrame_) setFocus(Qt::OtherFocusReason);
}

void ImageWidget::keyPressEvent(QKeyEvent* event) {
  std::uint16_t key = 0;
  switch (event->key()) {
    case Qt::Key_Left: key = VK_LEFT; break;
    case Qt::Key_Up: key = VK_UP; break;
    case Qt::Key_Right: key = VK_RIGHT; break;
    case Qt::Key_Down: key = VK_DOWN; break;
    default: QWidget::keyPressEvent(event); return;
  }
  const HeldKeys held = HeldKeysOf(event->modifiers());
  if (!image_.OnKeyDown || !KeyIsTheGames(held)) {
    QWidget::keyPressEvent(event);
    return;
  }
  const TShiftState shift = ShiftStateOf(held);
  deliver_([this, &key, shift] { image_.OnKeyDown(&image_, key, shift); });
  // A handler takes a key by setting it to 0; any other goes on to Qt, for
  // focus moves and shortcuts.
  if (key == 0)
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

void ImageWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (focusFrame_) {
    focusFrame_->show();
    focusFrame_->stackUnder(this);  // a focus frame raises itself when shown; ours lies under the picture
  }
}

void ImageWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (focusFrame_) focusFrame_->hide();
}

void ImageWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  PlaceFocusFrame();
}

void ImageWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceFocusFrame();
}

void ImageWidget::PlaceFocusFrame() {
  if (!focusFrame_) return;
  focusFrame_->setGeometry(
      geometry().adjusted(-FocusFrame::kWidth, -FocusFrame::kWidth, FocusFrame::kWidth, FocusFrame::kWidth));
  focusFrame_->stackUnder(this);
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
  const qreal ratio = devicePixelRatioF();
  QPainter painter(this);
  // The picture as ScaledPicture shows it, one to one. Where that cannot
  // be made, Qt's own smooth scaling shows the picture meanwhile, where it
  // has the memory: nothing may be thrown into Qt's event loop.
  const TBitmap* shown =
      scaled_.Shown(bitmap, ratio, DevicePixels(bitmap.Width(), ratio), DevicePixels(bitmap.Height(), ratio));
  try {
    QImage view(bitmap.Bits(), bitmap.DeviceWidth(), bitmap.DeviceHeight(), static_cast<qsizetype>(bitmap.Pitch()),
                QImage::Format_BGR888);
    if (shown == &bitmap) {
      // The bitmap holds the screen's own pixels, at the screen's own
      // ratio: only the part that changed is drawn again.
      const int k = bitmap.Detail();
      view.setDevicePixelRatio(k);
      painter.drawImage(area, view, QRect(area.x() * k, area.y() * k, area.width() * k, area.height() * k));
    } else if (shown) {
      QImage scaled(shown->Bits(), shown->Width(), shown->Height(), static_cast<qsizetype>(shown->Pitch()),
                    QImage::Format_BGR888);
      scaled.setDevicePixelRatio(ratio);
      painter.drawImage(QPointF(0, 0), scaled);
    } else {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(QRectF(0, 0, bitmap.Width(), bitmap.Height()), view);
    }
  } catch (const std::bad_alloc&) {
  }
}

QPointF ImageWidget::Unrounded(const QMouseEvent& event, const QWidget& receiver) const {
  // Its place in the window, which Qt leaves as the window system gave it,
  // from this widget's corner: not its place in this widget, which Qt
  // rounds (239.5 to 240). An event sent straight to the widget (by a test,
  // say) carries its place in the widget there instead, which then lies
  // far from the rounded one and is taken as it is.
  const QPointF unrounded = event.scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
  const QPointF rounded = &receiver == this ? event.position() : mapFrom(&receiver, event.position());
  if (std::abs(unrounded.x() - rounded.x()) <= 1 && std::abs(unrounded.y() - rounded.y()) <= 1) return unrounded;
  return rounded;
}

bool ImageWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != parentWidget() || !isVisible()) return false;
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
  auto* press = static_cast<QMouseEvent*>(event);
  if (!QRectF(QPointF(0, 0), QSizeF(size())).contains(Unrounded(*press, *parentWidget()))) return false;
  if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);  // as a press on the widget gives it
  Press(press, event->type() == QEvent::MouseButtonDblClick, *parentWidget());
  return true;
}

void ImageWidget::mousePressEvent(QMouseEvent* event) { Press(event, false, *this); }

void ImageWidget::mouseDoubleClickEvent(QMouseEvent* event) { Press(event, true, *this); }

void ImageWidget::Press(QMouseEvent* event, bool doubleClick, const QWidget& receiver) {
  TMouseButton button = TMouseButton::mbLeft;
  if (event->button() == Qt::RightButton) button = TMouseButton::mbRight;
  if (event->button() == Qt::MiddleButton) button = TMouseButton::mbMiddle;
  HeldKeys held = HeldKeysOf(event->modifiers());
  held.left = event->buttons() & Qt::LeftButton;
  held.right = event->buttons() & Qt::RightButton;
  held.middle = event->buttons() & Qt::MiddleButton;
  held.doubleClick = doubleClick;
  const TShiftState shift = ShiftStateOf(held);
  const QPointF at = Unrounded(*event, receiver);
  // Qt rounds a press half a logical pixel outside the widget into it:
  // that device pixel is the window's, not the picture's.
  if (!QRectF(QPointF(0, 0), QSizeF(size())).contains(at)) {
    event->ignore();
    return;
  }
  const int x = LogicalPixel(at.x());
  const int y = LogicalPixel(at.y());
  if (image_.OnMouseDown) deliver_([this, button, shift, x, y] { image_.OnMouseDown(&image_, button, shift, x, y); });
  event->accept();
}
