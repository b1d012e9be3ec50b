#include "gui/qt/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// The options of our own, and the one argument. Qt's options (-platform,
// -style, -session, ...) are taken out of argv by the application object
// before this sees it.
struct Parser {
  QCommandLineParser parser;
  QCommandLineOption help{{"h", "help"}, "Displays help on commandline options."};
  QCommandLineOption version{{"v", "version"}, "Displays version information."};

  Parser() {
    parser.setApplicationDescription(
        "A sliding picture puzzle: pick a size, press Start, then slide the pieces next to the blank.");
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument("picture", "A picture to play with instead of the built-in one.", "[picture]");
  }

  // The help, its usage naming the program as a player calls it.
  QString HelpText() const {
    QString text = parser.helpText();
    const qsizetype end = text.indexOf(" [options]");
    if (text.startsWith("Usage: ") && end > 0) text.replace(0, end, "Usage: pintu");
    return text;
  }
};

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
  return arguments;
}

// Whether |argument| is an option rather than a picture, as the parser
// sees it; "--" ends the options.
bool IsOption(const char* argument) { return argument[0] == '-' && argument[1] != '\0'; }

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv) {
  bool help = false, version = false;
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string a = argv[i];
    help = help || a == "-h" || a == "--help" || a == "-?";
    version = version || a == "-v" || a == "--version";
  }
  if (!help && !version) return std::nullopt;
  // The help's text comes through an application object; a plain one
  // needs no display and is gone before the real one is made.
  int count = 1;
  char name[] = "pintu";
  char* args[] = {name, nullptr};
  QCoreApplication application(count, args);
  const Parser p;
  std::fputs(qPrintable(help ? p.HelpText() : QString("pintu " PINTU_VERSION "\n")), stdout);
  return 0;
}

CommandLine ReadCommandLine(int argc, char** argv) {
  if (argc <= 1) return {};  // nothing to read: spare the start-up the parser
  Parser p;
  CommandLine result;
  auto mistake = [&](const QString& what) {
    std::fprintf(stderr, "pintu: %s\n\n%s", qPrintable(what), qPrintable(p.HelpText()));
    result.exit = true;
    result.status = 2;
    return result;
  };
  if (!p.parser.parse(Arguments(argc, argv))) return mistake(p.parser.errorText());
  const QStringList pictures = p.parser.positionalArguments();
  if (pictures.size() > 1) return mistake("give at most one picture, not " + QString::number(pictures.size()));
  if (pictures.isEmpty()) return result;
  // The picture's name as its bytes: a name that is not valid UTF-8 would
  // not survive the round trip through text. It is the one argument that
  // is not an option, or the one after "--".
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    if (options && std::strcmp(argv[i], "--") == 0) {
      options = false;
      continue;
    }
    if (!options || !IsOption(argv[i])) {
      result.picture = argv[i];
      break;
    }
  }
  return result;
}
