#include "gui/qt/StartMessages.h"

void StartMessages::Hold(QtMsgType type, const char* category, const char* file, int line, const char* function,
                         const QString& text) {
  held_.push_back({type, category ? category : "", file ? file : "", function ? function : "", line, text});
}

QString StartMessages::Warnings() const {
  QString line;
  for (const Message& m : held_) {
    if (m.type == QtDebugMsg) continue;
    // A locale Qt has mended is no reason for anything.
    if (m.text.startsWith("Detected locale")) continue;
    line += (line.isEmpty() ? "" : " / ") + m.text;
  }
  return line;
}

std::vector<StartMessages::Message> StartMessages::Started(const QString& chosen, int position) {
  std::vector<Message> handed;
  const std::string own = "qt.qpa." + chosen.toStdString();
  for (Message& m : held_)
    if (position == 0 || m.category == own || m.category.rfind(own + ".", 0) == 0) handed.push_back(std::move(m));
  held_.clear();
  return handed;
}
