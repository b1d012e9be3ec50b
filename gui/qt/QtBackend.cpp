#include "gui/qt/QtBackend.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "gui/Exception.h"
#include "gui/Form.h"
#include "gui/qt/FormWindow.h"
#include "gui/qt/FrameFit.h"

namespace {

constexpr const char* kNoDisplayHint = "run pintu on a desktop, or under xvfb-run";

// Until the platform is up, Qt's own warnings only repeat what the one line
// below says.
bool g_platformUp = false;

// Qt ends the process with abort() when its platform cannot start; say
// what happened in one line and leave without a core dump instead.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg && g_platformUp) {
    std::fprintf(stderr, "pintu: %s\n", qPrintable(message));
    std::_Exit(1);
  }
  if (type == QtFatalMsg) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "pintu: cannot open the display %s; %s\n", display && *display ? display : "(none)",
                 kNoDisplayHint);
    std::_Exit(1);
  }
  if (g_platformUp && type != QtDebugMsg && type != QtInfoMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool NeedsDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::string name = platform ? platform : "";
  return name.empty() || name.rfind("xcb", 0) == 0 || name.rfind("wayland", 0) == 0;
}

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

class QtBackend : public Backend {
 public:
  QtBackend(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  void Initialize() override {
    if (NeedsDisplay() && !HasDisplay())
      throw Exception(std::string("cannot open a display: DISPLAY is not set; ") + kNoDisplayHint);
    qInstallMessageHandler(OnQtMessage);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    g_platformUp = true;
  }

  void Run(TForm& mainForm, const EventDelivery& deliver) override {
    if (!app_) return;
    std::unique_ptr<QWidget> window = MakeFormWindow(mainForm, deliver);
    FitFrameWhenKnown(*window, mainForm);
    window->show();
    QApplication::exec();
  }

  void ShowError(const std::string& message) override {
    if (!app_) return;  // no display: the message is already on the terminal
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("pintu"), QString::fromStdString(message));
  }

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace

std::unique_ptr<Backend> MakeQtBackend(int& argc, char** argv) { return std::make_unique<QtBackend>(argc, argv); }
