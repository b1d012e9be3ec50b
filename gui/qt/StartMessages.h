#pragma once

#include <QString>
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
    std::string category, file, function;
    int line;
    QString text;
  };

  void Hold(QtMsgType type, const char* category, const char* file, int line, const char* function,
            const QString& text);
  // What was held but debugging, in one line, for the line that says no platform
  // started.
  QString Warnings() const;
  // The platform |chosen| started, the |position|-th of those tried (0:
  // the first). Gives the messages to hand on, in the order said: all of
  // them where it was the first, else only its own (those of its
  // categories, qt.qpa.NAME), as the rest were of the candidates that
  // failed before it.
  std::vector<Message> Started(const QString& chosen, int position);

 private:
  std::vector<Message> held_;
};
