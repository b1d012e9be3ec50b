/*
 * An event filter tries the fit after each move, resize, show, expose or activation, until the
 * window reports a frame or the wait runs out; the fitter then deletes itself.
 */
#include "gui/qt/FrameFit.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

class FrameFitter : public QObject {
 public:
  FrameFitter(QWidget& window, const TForm& form) : QObject(&window), window_(window), form_(form) {
    window.installEventFilter(this);
    // Without a window manager no frame ever comes: stop watching.
    QTimer::singleShot(kPatience, this, [this] { deleteLater(); });
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Expose:
      case QEvent::WindowActivate: Fit(); break;
      default: break;
    }
    // False lets the window still handle the event.
    return false;
  }

 private:
  static constexpr int kPatience = 5000;  // milliseconds

  void Fit() {
    if (done_) return;
    const QMargins frame = window_.windowHandle() ? window_.windowHandle()->frameMargins() : QMargins();
    const int extraWidth = frame.left() + frame.right(), extraHeight = frame.top() + frame.bottom();
    // Margins are zero until a frame exists: wait for a later event.
    if (extraWidth <= 0 && extraHeight <= 0) return;
    // The flag and the filter's removal come before resize and move, whose own events would call
    // this again.
    done_ = true;
    window_.removeEventFilter(this);
    // A form 400 wide with 4-pixel borders left and right gets a client width of 392.
    window_.resize(std::max(1, form_.Width - extraWidth), std::max(1, form_.Height - extraHeight));
    window_.move(form_.Left, form_.Top);  // the frame's top-left corner
    deleteLater();
  }

  QWidget& window_;
  const TForm& form_;
  bool done_ = false;
};

}  // namespace

void FitFrameWhenKnown(QWidget& window, const TForm& form) { new FrameFitter(window, form); }
