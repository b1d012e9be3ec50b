#include "gui/qt/QtBackend.h"

#include <sys/stat.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "gui/form/Form.h"
#include "gui/form/Format.h"
#include "gui/form/Texts.h"
#include "gui/qt/DisplayChoice.h"
#include "gui/qt/ErrorBox.h"
#include "gui/qt/FormWindow.h"
#include "gui/qt/FrameFit.h"
#include "gui/qt/PlayersLanguage.h"
#include "gui/qt/ScreenFollower.h"
#include "gui/qt/StartMessages.h"
#include "gui/raster/Exception.h"
#include "gui/services/Platform.h"

namespace {

// The displays |tried|, as a plain list.
std::string Listed(const std::vector<std::string>& tried) {
  std::string list;
  // TRANSLATORS: what stands between the items of a list of displays
  // ("X11 display :0, Wayland display wayland-0").
  for (const std::string& display : tried) list += (list.empty() ? "" : _(", ")) + display;
  return list;
}

// That none of the displays |tried| opened, or that there was none to try,
// and what to do; with |qtSaid|, what Qt said of it, for whoever must find
// out why.
std::string NoDisplay(const std::vector<std::string>& tried, const std::string& qtSaid = "") {
  const unsigned long count = tried.size();
  if (tried.empty())
    return _(
        "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set; "
        "run pintu on a desktop, or under xvfb-run");
  if (qtSaid.empty())
    // TRANSLATORS: %s lists the displays tried ("X11 display :0").
    return Format(texts::Plural("cannot open the display tried (%s); "
                                "run pintu on a desktop, or under xvfb-run",
                                "cannot open any of the displays tried (%s); "
                                "run pintu on a desktop, or under xvfb-run",
                                count),
                  {Listed(tried)});
  // TRANSLATORS: %s lists the displays tried ("X11 display :0"), then
  // what Qt said of them, in its own words (English).
  return Format(texts::Plural("cannot open the display tried (%s); "
                              "run pintu on a desktop, or under xvfb-run (Qt says: %s)",
                              "cannot open any of the displays tried (%s); "
                              "run pintu on a desktop, or under xvfb-run (Qt says: %s)",
                              count),
                {Listed(tried), qtSaid});
}

// What Qt says while it starts is held back (StartMessages). Qt logs from
// other threads too (xcb's event reader), hence the lock.
struct QtMessages {
  std::mutex lock;
  bool platformUp = false;
  std::vector<std::string> displaysTried;
  StartMessages held;
  QtMessageHandler previous = nullptr;
};
QtMessages g_messages;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::unique_lock lock(g_messages.lock);
  if (type == QtFatalMsg && !g_messages.platformUp) {
    // No platform could start, and Qt would end the process with abort():
    // say so in one line, naming every display tried, and leave without a
    // core dump. Qt's own words go last, for whoever must find out why: its
    // warnings say more than its farewell.
    const QString warnings = g_messages.held.Warnings();
    QString why = (warnings.isEmpty() ? message : warnings).simplified();
    if (why.size() > 300) why = why.left(297) + "...";
    const std::string line = "pintu: " + NoDisplay(g_messages.displaysTried, why.toStdString()) + "\n";
    SayOnTerminal(line);
    std::_Exit(1);
  }
  if (!g_messages.platformUp) {
    g_messages.held.Hold(type, context.category, context.file, context.line, context.function, message);
    return;
  }
  // Qt says everything else as it always does, so its logging rules and
  // plugin debugging work as in any Qt program. A fatal error then ends the
  // process as Qt ends it, with a core dump to debug.
  const QtMessageHandler previous = g_messages.previous;
  lock.unlock();
  if (previous) previous(type, context, message);
  if (type == QtFatalMsg) std::abort();
}

// The platforms |tried| ("wayland;xcb") before |chosen|, which failed; none
// where the list does not name it.
QStringList FailedBefore(const std::string& tried, const QString& chosen) {
  QStringList failed;
  for (const QString& entry : QString::fromStdString(tried).split(';', Qt::SkipEmptyParts)) {
    const QString name = entry.section(':', 0, 0).toLower();
    if (name.startsWith(chosen.toLower())) return failed;
    failed << (name.startsWith("wayland") ? "wayland" : name);  // wayland-egl's messages are wayland's
  }
  return {};
}

// The platform started: what it said while it started goes on as Qt
// would have said it.
void PlatformStarted(const std::string& tried) {
  std::vector<StartMessages::Message> handed;
  QtMessageHandler previous;
  {
    const std::lock_guard lock(g_messages.lock);
    g_messages.platformUp = true;
    const QString chosen = QGuiApplication::platformName();
    handed = g_messages.held.Started(FailedBefore(tried, chosen));
    previous = g_messages.previous;
  }
  if (!previous) return;
  for (const StartMessages::Message& m : handed)
    previous(m.type,
             QMessageLogContext(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                m.function.empty() ? nullptr : m.function.c_str(),
                                m.category.empty() ? nullptr : m.category.c_str()),
             m.text);
}

// The platform Qt is asked for: by -platform on the command line, which
// wins, or by QT_QPA_PLATFORM; empty when neither names one.
std::string PlatformAsked(const CommandLine& command) {
  if (const auto named = command.platformValues.find("platform"); named != command.platformValues.end())
    return named->second;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform ? platform : "";
}

// How many of the |argc| arguments come before "--", the program's name
// included.
int OptionsEnd(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--") return i;
  return argc;
}

// The X display named by -display, which Qt reads itself; empty when none is.
std::string DisplayAsked(const CommandLine& command) {
  const auto named = command.platformValues.find("display");
  return named == command.platformValues.end() ? "" : named->second;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool IsSet(const char* name) { return std::getenv(name) != nullptr; }

bool SocketExists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

class QtBackend : public Backend {
 public:
  QtBackend(int& argc, char** argv, const CommandLine& command)
      : qtArgc_(OptionsEnd(argc, argv)),
        argv_(argv),
        platformAsked_(PlatformAsked(command)),
        displayAsked_(DisplayAsked(command)) {}

  void Initialize() override {
    const DisplayChoice choice = ChooseDisplay(platformAsked_, displayAsked_, Variable, IsSet, SocketExists);
    if (choice.none) throw Exception(NoDisplay(choice.displays));
    if (!choice.platform.empty()) qputenv("QT_QPA_PLATFORM", choice.platform.c_str());
    {
      const std::lock_guard lock(g_messages.lock);
      g_messages.displaysTried = choice.displays;
      g_messages.previous = qInstallMessageHandler(OnQtMessage);
    }
    app_ = std::make_unique<QApplication>(qtArgc_, argv_);
    UseQtTranslations();
    // The menu entry's id: on Wayland the app id, by which a dock finds the
    // entry's name and icon and groups the window under it.
    QGuiApplication::setDesktopFileName(PINTU_DESKTOP_ID);
    PlatformStarted(platformAsked_.empty() ? Variable("QT_QPA_PLATFORM") : platformAsked_);
  }

  // The window is made at the detail of the screen it most likely opens
  // on; it follows its real screen once shown.
  int ScreenDetail() const override { return app_ ? PrimaryScreenDetail() : 1; }

  void Run(TForm& mainForm, const EventDelivery& deliver) override {
    if (!app_) return;
    std::unique_ptr<QWidget> window = MakeFormWindow(mainForm, deliver);
    FitFrameWhenKnown(*window, mainForm);
    window->show();
    QApplication::exec();
  }

  void ShowError(const std::string& message) override {
    if (!app_) return;  // no display: the message is already on the terminal
    ShowErrorBox(QString::fromStdString(message));
  }

 private:
  // The arguments Qt reads: those before "--", after which every one is a
  // picture's name ("pintu -- -reverse" opens a file named -reverse). Qt
  // keeps a reference to the count.
  int qtArgc_;
  char** argv_;
  std::string platformAsked_;
  std::string displayAsked_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace

std::unique_ptr<Backend> MakeQtBackend(int& argc, char** argv, const CommandLine& command) {
  return std::make_unique<QtBackend>(argc, argv, command);
}

std::span<const PlatformOption> QtOptions() {
  // QGuiApplication's and QApplication's documented options.
  static const PlatformOption options[] = {
      {"platform", OptionValue::Next},        {"platformpluginpath", OptionValue::Next},
      {"platformtheme", OptionValue::Next},   {"plugin", OptionValue::Next},
      {"qwindowgeometry", OptionValue::Next}, {"qwindowicon", OptionValue::Next},
      {"qwindowtitle", OptionValue::Next},    {"session", OptionValue::Next},
      {"display", OptionValue::Next},         {"geometry", OptionValue::Next},
      {"reverse", OptionValue::None},         {"widgetcount", OptionValue::None},
      {"style", OptionValue::Either},         {"stylesheet", OptionValue::Either},
      {"qmljsdebugger", OptionValue::Equals},
  };
  return options;
}
