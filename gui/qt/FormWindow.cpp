#include "gui/qt/FormWindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <vector>

#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/qt/ImageWidget.h"
#include "gui/qt/PictureFile.h"

namespace {

// The top-level window: takes dropped picture files and the window's
// shortcuts, and keeps what assistive technology hears of each control in
// step after every event.
class FormWindow : public QWidget {
 public:
  FormWindow(TForm& form, EventDelivery deliver) : form_(form), deliver_(std::move(deliver)) {
    setAcceptDrops(static_cast<bool>(form.OnPicture));
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    if (form.OnPicture) {
      auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
      connect(open, &QShortcut::activated, this, &FormWindow::ChoosePicture);
    }
  }

  // How every control's events reach their handlers: through the
  // application's delivery, then the descriptions are brought up to date.
  EventDelivery Delivery() {
    return [this](const std::function<void()>& handler) {
      deliver_(handler);
      Describe();
    };
  }

  void Watch(const TControl& control, QWidget* widget) {
    if (!control.AccessibleName.empty()) widget->setAccessibleName(QString::fromStdString(control.AccessibleName));
    if (control.AccessibleDescription) described_.emplace_back(&control, widget);
  }

  void Describe() {
    for (auto [control, widget] : described_) {
      const QString now = QString::fromStdString(control->AccessibleDescription());
      if (now == widget->accessibleDescription()) continue;
      widget->setAccessibleDescription(now);
      QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
  }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
  }
  void dropEvent(QDropEvent* event) override {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    Open(path);
  }

 private:
  static QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty() || !data->urls().front().isLocalFile()) return {};
    return data->urls().front().toLocalFile();
  }

  void ChoosePicture() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) patterns << "*." + QString(format);
    const QString path = QFileDialog::getOpenFileName(this, "Open a picture", QString(),
                                                      "Pictures (" + patterns.join(' ') + ");;All files (*)");
    if (!path.isEmpty()) Open(path);
  }

  void Open(const QString& path) {
    Delivery()([this, file = QFile::encodeName(path).toStdString()] { OpenPicture(form_, file); });
  }

  TForm& form_;
  EventDelivery deliver_;
  std::vector<std::pair<const TControl*, QWidget*>> described_;
};

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QWidget* MakeComboBox(TComboBox& combo, const EventDelivery& deliver, QWidget* parent) {
  auto* widget = new QComboBox(parent);
  widget->setEditable(combo.Style == TComboBoxStyle::csDropDown);
  for (const std::string& item : combo.Items) widget->addItem(Text(item));
  widget->setCurrentIndex(combo.ItemIndex);
  // "activated" is the user's pick, by mouse or keyboard, and not ours.
  QObject::connect(widget, &QComboBox::activated, widget, [&combo, deliver](int index) {
    combo.ItemIndex = index;
    if (combo.OnChange) deliver([&combo] { combo.OnChange(&combo); });
  });
  return widget;
}

QWidget* MakeButton(TButton& button, const EventDelivery& deliver, QWidget* parent) {
  auto* widget = new QPushButton(Text(button.Caption), parent);
  QObject::connect(widget, &QPushButton::clicked, widget, [&button, deliver] {
    if (button.OnClick) deliver([&button] { button.OnClick(&button); });
  });
  return widget;
}

QIcon MakeIcon(TPicture& icon) {
  if (!icon.HasGraphic()) return {};
  const TBitmap& b = icon.Bitmap();
  const QImage view(b.Bits(), b.Width(), b.Height(), static_cast<qsizetype>(b.Pitch()), QImage::Format_BGR888);
  return QIcon(QPixmap::fromImage(view.copy()));
}

}  // namespace

std::unique_ptr<QWidget> MakeFormWindow(TForm& form, const EventDelivery& applicationDelivery) {
  auto window = std::make_unique<FormWindow>(form, applicationDelivery);
  const EventDelivery deliver = window->Delivery();
  window->setObjectName(Text(form.Name));
  window->setWindowTitle(Text(form.Caption));
  window->setWindowIcon(MakeIcon(form.Icon));
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, ToQColor(form.Color));
  palette.setColor(QPalette::WindowText, ToQColor(form.Font.Color));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  QFont font(Text(form.Font.Name));
  font.setStyleHint(QFont::SansSerif);
  if (form.Font.Height < 0)
    font.setPixelSize(-form.Font.Height);  // character height in pixels
  else if (form.Font.Height > 0)
    font.setPixelSize(form.Font.Height);
  window->setFont(font);
  window->move(form.Left, form.Top);
  window->resize(form.Width, form.Height);

  std::vector<std::pair<int, QWidget*>> tabOrder;
  for (const auto& control : form.Controls()) {
    QWidget* widget = nullptr;
    if (auto* image = dynamic_cast<TImage*>(control.get())) widget = new ImageWidget(*image, deliver, window.get());
    if (auto* combo = dynamic_cast<TComboBox*>(control.get())) widget = MakeComboBox(*combo, deliver, window.get());
    if (auto* button = dynamic_cast<TButton*>(control.get())) widget = MakeButton(*button, deliver, window.get());
    if (!widget) continue;
    widget->setGeometry(control->Left, control->Top, control->Width, control->Height);
    widget->setVisible(control->Visible);
    widget->setObjectName(Text(control->Name));
    window->Watch(*control, widget);
    if (control->TabOrder >= 0) tabOrder.emplace_back(control->TabOrder, widget);
  }
  std::stable_sort(tabOrder.begin(), tabOrder.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  window->Describe();
  return window;
}
