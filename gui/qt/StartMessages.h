#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>
#include <vector>

// Holds back what Qt says while its platform starts. When no platform
// starts, Qt's warnings end our one line, which names every display tried.
// Once one has started, what Qt said is handed on as Qt would have said it,
// except what the candidates tried before it said of themselves.
class StartMessages {
 public:
  struct Message {
    QtMsgType type;
    std::string category, file, function;  // empty where Qt gave none
    int line;
    QString text;
  };

  void Hold(QtMsgType type, const char* category, const char* file, int line, const char* function,
            const QString& text);
  // What was held, apart from debugging messages, in one line: the end of
  // the line that says no platform started.
  QString Warnings() const;
  // A platform started after those named |failed| did not. Gives the
  // messages to hand on, in the order they were said. It leaves out:
  // - what the failed ones said of themselves (their categories,
  //   qt.qpa.NAME);
  // - what the plugin loader said of them (qt.qpa.plugin);
  // - where any failed, what was said in no category of its own, as it
  //   cannot be told apart.
  std::vector<Message> Started(const QStringList& failed);

 private:
  std::vector<Message> held_;
};
