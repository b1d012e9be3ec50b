#pragma once

// The real window under Qt's offscreen platform, for tests that drive its
// widgets with QTest's mouse and key events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

#include "gui/form/Application.h"
#include "gui/qt/FormWindow.h"
#include "gui/qt/PictureFile.h"
#include "gui/qt/ScreenFollower.h"
#include "tests/support/BoardModel.h"
#include "tests/support/Pixels.h"
#include "window/Source.h"

// An image of the screen as a bitmap of its size, for comparing with ours.
inline void ToBitmap(const QImage& image, TBitmap& out) {
  out.SetSize(0, 0);
  out.SetSize(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      out.SetPixel(x, y, RGB(qRed(c), qGreen(c), qBlue(c)));
    }
}

inline void Shown(QWidget* widget, TBitmap& out) { ToBitmap(widget->grab().toImage(), out); }

// Runs |inspect| on the modal dialog that the next action opens, then
// closes that dialog whatever |inspect| found, so that a failed check never
// leaves the test waiting on it.
inline void WhenModalOpens(std::function<void(QWidget*)> inspect) {
  QTimer::singleShot(0, [inspect = std::move(inspect)] {
    inspect(QApplication::activeModalWidget());
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
}

// The tests' own rounding of |logical| pixels to the device pixels they
// cover at |ratio|, written apart from the program's so that it checks
// it: the product rounded up, but for a rounding step past a whole number.
inline int DeviceLength(int logical, qreal ratio) { return static_cast<int>(std::ceil(logical * ratio - 1e-6)); }
// The detail of a screen of |ratio|: the device pixels of a logical one.
inline int DetailAt(qreal ratio) { return DeviceLength(1, ratio); }

class ErrorsShown;

// What owns the window, as the application object would: it knows the
// primary screen's detail, which forms are made at.
inline TComponent PrimaryScreen() {
  TComponent owner;
  owner.SetScreenDetail(PrimaryScreenDetail());
  return owner;
}

class Window : public ::testing::Test {
  friend class ErrorsShown;

 protected:
  Window() : model(form.Image2->Picture.Bitmap()) {
    form.UsePictureFiles(*pictures);
    window = MakeFormWindow(form, [this](const std::function<void()>& handler) { delivering->Deliver(handler); });
    window->show();
    board = window->findChild<QWidget*>("Image1");
    tile = window->findChild<QWidget*>("Image3");
    combo = window->findChild<QComboBox*>("ComboBox1");
    start = window->findChild<QPushButton*>("Button1");
  }
  ~Window() override { window.reset(); }

  // The window's device pixels to a logical one, and its detail.
  qreal Ratio() const { return window->devicePixelRatioF(); }
  int Detail() const { return DetailAt(Ratio()); }

  // Makes the window the active one, with the keyboard, as a click on it
  // would. False where the window system gives no window the keyboard:
  // weston's headless back end has no seat.
  bool Activate() {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QApplication::setActiveWindow(window.get());  // from 6.5 on, activateWindow() does it
    return true;
#else
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get(), 2000) && QGuiApplication::focusWindow() == window->windowHandle();
#endif
  }

  void ExpectBoardLikeModel() {
    QApplication::processEvents();
    TBitmap shown, expected;
    Shown(board, shown);
    DeviceBitmap(model.Board(), expected);  // on a high-DPI screen, the model's own detail
    EXPECT_TRUE(shown == expected) << "the board widget differs from the model";
  }

  TApplication application{nullptr};
  TApplication* delivering = &application;  // where the window sends its events
  std::unique_ptr<PictureFiles> pictures = MakeQtPictureFiles();
  TComponent owner = PrimaryScreen();
  TForm1 form{&owner};
  BoardModel model;
  std::unique_ptr<QWidget> window;
  QWidget* board = nullptr;
  QWidget* tile = nullptr;
  QComboBox* combo = nullptr;
  QPushButton* start = nullptr;
};

// While it lives, the window's events go to an application object whose
// error box is a list of the messages it would show.
class ErrorsShown {
 public:
  std::vector<std::string> errors;
  explicit ErrorsShown(Window& window) : window_(window) { window.delivering = &application_; }
  ~ErrorsShown() { window_.delivering = &window_.application; }

 private:
  struct Recorder : Backend {
    std::vector<std::string>& errors;
    explicit Recorder(std::vector<std::string>& into) : errors(into) {}
    void Initialize() override {}
    void Run(TForm&, const EventDelivery&) override {}
    void ShowError(const std::string& message) override { errors.push_back(message); }
  };
  Window& window_;
  TApplication application_{std::make_unique<Recorder>(errors)};
};
