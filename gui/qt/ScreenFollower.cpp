#include "gui/qt/ScreenFollower.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "gui/services/ScreenDetail.h"

namespace {

class ScreenFollower : public QObject {
 public:
  ScreenFollower(QWidget& window, TForm& form, EventDelivery deliver)
      : QObject(&window), window_(window), form_(form), deliver_(std::move(deliver)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::ScreenChangeInternal:  // another screen
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
      case QEvent::DevicePixelRatioChange:  // the same screen at another scale
#endif
                                            // After the window system has placed the window: the event comes
        // before the window's new ratio is known everywhere.
        QMetaObject::invokeMethod(
            this, [this] { Follow(); }, Qt::QueuedConnection);
        break;
      default: break;
    }
    return false;
  }

 private:
  void Follow() {
    // The form decides what the screen's detail changes, and changes
    // nothing when it need not; one that failed for want of memory is
    // tried again here.
    const int detail = DetailForRatio(window_.devicePixelRatioF());
    deliver_([this, detail] { form_.SetScreenDetail(detail); });
  }

  QWidget& window_;
  TForm& form_;
  EventDelivery deliver_;
};

}  // namespace

void FollowScreenDetail(QWidget& window, TForm& form, const EventDelivery& deliver) {
  new ScreenFollower(window, form, deliver);  // owned by the window
}

int PrimaryScreenDetail() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? DetailForRatio(screen->devicePixelRatio()) : 1;
}
