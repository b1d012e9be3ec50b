#include "gui/qt/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

CommandLine ReadCommandLine(int argc, char** argv) {
  if (argc <= 1) return {};  // nothing to read: spare the start-up the parser
  // The parser's help names the program through an application object; a
  // plain one needs no display and is gone before the real one is made.
  int count = argc;
  QCoreApplication application(count, argv);
  QCoreApplication::setApplicationName("pintu");
  QCoreApplication::setApplicationVersion(PINTU_VERSION);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "A sliding picture puzzle: pick a size, press Start, then slide the pieces next to the blank.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument("picture", "A picture to play with instead of the built-in one.", "[picture]");

  CommandLine result;
  auto mistake = [&](const QString& what) {
    std::fprintf(stderr, "pintu: %s\n\n%s", qPrintable(what), qPrintable(parser.helpText()));
    result.exit = true;
    result.status = 2;
    return result;
  };
  if (!parser.parse(QCoreApplication::arguments())) return mistake(parser.errorText());
  const bool wantsHelp = parser.isSet(help) || parser.isSet("help-all");
  if (wantsHelp || parser.isSet(version)) {
    const QString text = wantsHelp ? parser.helpText() : "pintu " PINTU_VERSION "\n";
    std::fputs(qPrintable(text), stdout);
    result.exit = true;
    return result;
  }
  const QStringList pictures = parser.positionalArguments();
  if (pictures.size() > 1) return mistake("give at most one picture, not " + QString::number(pictures.size()));
  if (!pictures.isEmpty()) result.picture = QFile::encodeName(pictures.front()).toStdString();
  return result;
}
