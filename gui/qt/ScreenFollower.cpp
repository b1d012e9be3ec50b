#include "gui/qt/ScreenFollower.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <vector>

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
        WatchScreen();
        TellDetailSoon();
        break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
      case QEvent::DevicePixelRatioChange: TellDetailSoon(); break;  // the same screen at another scale
#endif
      default: break;
    }
    return false;
  }

 private:
  // After the window system has placed the window: the event comes before
  // the window's new ratio is known everywhere.
  void TellDetailSoon() {
    QMetaObject::invokeMethod(
        this, [this] { TellDetail(); }, Qt::QueuedConnection);
  }

  // Before Qt 6.6 no event tells a window that its screen's scale changed;
  // the screen's own signals do, so the follower listens to the screen the
  // window is on.
  void WatchScreen() {
    QScreen* screen = window_.screen();
    if (screen == watched_) return;
    for (const QMetaObject::Connection& c : screenSignals_) disconnect(c);
    screenSignals_.clear();
    watched_ = screen;
    if (!screen) return;
    screenSignals_.push_back(connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { TellDetailSoon(); }));
    screenSignals_.push_back(connect(screen, &QScreen::physicalDotsPerInchChanged, this, [this] { TellDetailSoon(); }));
  }

  void TellDetail() {
    // The form decides what the screen's detail changes, and changes
    // nothing when it need not; one that failed for want of memory is
    // tried again here.
    const int detail = DetailForRatio(window_.devicePixelRatioF());
    deliver_([this, detail] { form_.SetScreenDetail(detail); });
  }

  QWidget& window_;
  TForm& form_;
  EventDelivery deliver_;
  QPointer<QScreen> watched_;  // null once that screen is gone
  std::vector<QMetaObject::Connection> screenSignals_;
};

}  // namespace

void FollowScreenDetail(QWidget& window, TForm& form, const EventDelivery& deliver) {
  new ScreenFollower(window, form, deliver);  // owned by the window
}

int PrimaryScreenDetail() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? DetailForRatio(screen->devicePixelRatio()) : 1;
}
