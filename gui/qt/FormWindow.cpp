#include "gui/qt/FormWindow.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/qt/ImageWidget.h"

namespace {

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

std::unique_ptr<QWidget> MakeFormWindow(TForm& form, const EventDelivery& deliver) {
  auto window = std::make_unique<QWidget>();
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
    if (control->TabOrder >= 0) tabOrder.emplace_back(control->TabOrder, widget);
  }
  std::stable_sort(tabOrder.begin(), tabOrder.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  return window;
}

namespace {

class FrameFitter : public QObject {
 public:
  FrameFitter(QWidget& window, const TForm& form) : QObject(&window), window_(window), form_(form) {
    window.installEventFilter(this);
    // Without a window manager no frame ever comes: stop watching.
    QTimer::singleShot(kPatience, this, [this] { deleteLater(); });
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Expose:
      case QEvent::WindowActivate: Fit(); break;
      default: break;
    }
    return false;
  }

 private:
  static constexpr int kPatience = 5000;  // milliseconds

  void Fit() {
    if (done_) return;
    const QMargins frame = window_.windowHandle() ? window_.windowHandle()->frameMargins() : QMargins();
    const int extraWidth = frame.left() + frame.right(), extraHeight = frame.top() + frame.bottom();
    if (extraWidth <= 0 && extraHeight <= 0) return;
    done_ = true;
    window_.removeEventFilter(this);
    window_.resize(std::max(1, form_.Width - extraWidth), std::max(1, form_.Height - extraHeight));
    window_.move(form_.Left, form_.Top);  // the frame's top-left corner
    deleteLater();
  }

  QWidget& window_;
  const TForm& form_;
  bool done_ = false;
};

}  // namespace

void FitFrameWhenKnown(QWidget& window, const TForm& form) { new FrameFitter(window, form); }
