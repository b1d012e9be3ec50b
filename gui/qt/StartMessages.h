#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>
#include <vector>

// What Qt says while its platform starts, held back: when no platform
// starts, its warnings end our one line, which names every display tried;
// once one has, what it said is handed on as Qt would have said it, but
// for what the candidates tried before it said of themselves.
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
  // What was held but debugging, in one line, for the line that says no platform
  // started.
  QString Warnings() const;
  // A platform started after those named |failed| did not. Gives the
  // messages to hand on, in the order said: all but what the failed ones
  // said of themselves (their categories, qt.qpa.NAME), what the plugin
  // loader said of them (qt.qpa.plugin), and, where any failed, what was
  // said in no category of its own, which cannot be told apart.
  std::vector<Message> Started(const QStringList& failed);

 private:
  std::vector<Message> held_;
};
