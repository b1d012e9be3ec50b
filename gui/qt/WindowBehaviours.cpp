#include "gui/qt/WindowBehaviours.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QShortcut>
#include <optional>

#include "gui/qt/Text.h"
#include "gui/services/OpenDialogFilters.h"

namespace {

class WindowBehaviours : public QObject {
 public:
  WindowBehaviours(QWidget& window, TForm& form, EventDelivery deliver)
      : QObject(&window), window_(window), form_(form), deliver_(std::move(deliver)) {
    if (form.OnOpenFiles) {
      window.setAcceptDrops(true);
      window.installEventFilter(this);
    }
    // A key sequence matches its own modifiers exactly: Ctrl+Shift+O,
    // Ctrl+Alt+O and Meta+Ctrl+O are other sequences, so Qt already keeps
    // the rule the other front ends ask IsShortCutPress for.
    for (const TFormShortCut& shortCut : form.ShortCuts) {
      auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + (shortCut.Key - 'A'))), &window);
      switch (shortCut.Action) {
        case TFormCommand::Close: connect(key, &QShortcut::activated, &window, &QWidget::close); break;
        case TFormCommand::ChooseFiles:
          // A shortcut is no event of the form's: its work is delivered like
          // one, so that a failure is shown and the loop goes on.
          connect(key, &QShortcut::activated, this, [this] { deliver_([this] { Choose(); }); });
          break;
      }
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    if (event->type() == QEvent::DragEnter) {
      auto* enter = static_cast<QDragEnterEvent*>(event);
      if (!Files(enter->mimeData()).empty()) enter->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      std::vector<std::string> files = Files(drop->mimeData());
      if (files.empty()) return true;
      // The other program waits for the drop to end: reading the files,
      // and any error box, come after it.
      drop->acceptProposedAction();
      QMetaObject::invokeMethod(
          this, [this, files = std::move(files)] { Open(files); }, Qt::QueuedConnection);
      return true;
    }
    return false;
  }

 private:
  // The names, as bytes, of the files on this machine among dropped data,
  // taken from the addresses alone. The file system is not asked: a name on
  // a network mount that hangs would hang the game while a drag merely
  // passes over it. A folder, a device or a missing file is refused, with
  // its reason, when it is opened.
  static std::vector<std::string> Files(const QMimeData* data) {
    std::vector<std::string> files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
      if (std::optional<std::string> path = LocalName(url)) files.push_back(std::move(*path));
    return files;
  }

  // The name's bytes of a file address on this machine; none for another
  // machine's (even by a file address) or another kind of address.
  static std::optional<std::string> LocalName(const QUrl& url) {
    if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == "localhost")) return std::nullopt;
    // The address carries the name's bytes percent-encoded; toLocalFile()
    // would read them as UTF-8, and a name that is not would be lost.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
  }

  void Choose() {
    QStringList filters;
    for (const FileFilter& filter : OpenDialogFilters(form_.OpenDialog)) {
      QStringList patterns;
      for (const std::string& pattern : filter.patterns) patterns << Text(pattern);
      if (patterns.isEmpty()) patterns << "*";
      filters << Text(filter.name) + " (" + patterns.join(' ') + ")";
    }
    // A desktop's own dialog answers with an address, as a drop does: read
    // as an address, a name that is not UTF-8 keeps its bytes.
    const QUrl chosen = QFileDialog::getOpenFileUrl(&window_, Text(form_.OpenDialog.Title), QUrl(), filters.join(";;"),
                                                    nullptr, {}, {"file"});
    if (const std::optional<std::string> path = LocalName(chosen)) form_.OpenFiles({*path});
  }

  void Open(const std::vector<std::string>& files) {
    deliver_([this, &files] { form_.OpenFiles(files); });
  }

  QWidget& window_;
  TForm& form_;
  EventDelivery deliver_;
};

}  // namespace

void AddWindowBehaviours(QWidget& window, TForm& form, const EventDelivery& deliver) {
  new WindowBehaviours(window, form, deliver);
}
