#include "gui/qt/QtBackend.h"

#include <sys/stat.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "gui/Exception.h"
#include "gui/Form.h"
#include "gui/qt/DisplayChoice.h"
#include "gui/qt/FormWindow.h"
#include "gui/qt/FrameFit.h"

namespace {

constexpr const char* kNoDisplayHint = "run pintu on a desktop, or under xvfb-run";

// Until the platform is up, Qt's own warnings only repeat what the one line
// below says.
bool g_platformUp = false;
// The display tried, for the one line said when it does not answer, and
// what Qt warned of while trying.
std::string g_displayTried = "a display";
QString g_warnings;

// Qt ends the process with abort() when its platform cannot start; say
// what happened in one line and leave without a core dump instead.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg && g_platformUp) {
    std::fprintf(stderr, "pintu: %s\n", qPrintable(message));
    std::_Exit(1);
  }
  if (type == QtFatalMsg) {
    // Qt's own words go last, on the same line, for whoever must find out
    // why: its warnings say more than its farewell.
    QString why = (g_warnings.isEmpty() ? message : g_warnings).simplified();
    if (why.size() > 300) why = why.left(297) + "...";
    std::fprintf(stderr, "pintu: cannot open %s; %s (Qt: %s)\n", g_displayTried.c_str(), kNoDisplayHint,
                 qPrintable(why));
    std::_Exit(1);
  }
  // A locale Qt has mended is no reason for anything.
  if (!g_platformUp && type == QtWarningMsg && !message.startsWith("Detected locale"))
    g_warnings += (g_warnings.isEmpty() ? "" : " / ") + message;
  if (g_platformUp && type != QtDebugMsg && type != QtInfoMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The platform Qt is asked for: by -platform on the command line, which
// wins, or by QT_QPA_PLATFORM; empty when neither names one.
std::string PlatformAsked(int argc, char** argv) {
  for (int i = 1; i + 1 < argc && std::strcmp(argv[i], "--") != 0; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return argv[i + 1];
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform ? platform : "";
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool SocketExists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

class QtBackend : public Backend {
 public:
  QtBackend(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  void Initialize() override {
    const DisplayChoice choice = ChooseDisplay(PlatformAsked(argc_, argv_), Variable, SocketExists);
    if (choice.none) throw Exception("cannot open " + choice.display + "; " + kNoDisplayHint);
    if (!choice.platform.empty()) qputenv("QT_QPA_PLATFORM", choice.platform.c_str());
    g_displayTried = choice.display;
    qInstallMessageHandler(OnQtMessage);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    // The menu entry's id: on Wayland the app id, by which a dock finds the
    // entry's name and icon and groups the window under it.
    QGuiApplication::setDesktopFileName(PINTU_DESKTOP_ID);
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
