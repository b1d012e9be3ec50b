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

namespace {

// Whether |category| is |name| or one of its own (name.sub).
bool InCategory(const std::string& category, const std::string& name) {
  return category == name || category.rfind(name + ".", 0) == 0;
}

}  // namespace

std::vector<StartMessages::Message> StartMessages::Started(const QStringList& failed) {
  std::vector<Message> handed;
  for (Message& m : held_) {
    bool ofFailed =
        !failed.isEmpty() && (m.category.empty() || m.category == "default" || InCategory(m.category, "qt.qpa.plugin"));
    for (const QString& name : failed) ofFailed = ofFailed || InCategory(m.category, "qt.qpa." + name.toStdString());
    if (!ofFailed) handed.push_back(std::move(m));
  }
  held_.clear();
  return handed;
}
