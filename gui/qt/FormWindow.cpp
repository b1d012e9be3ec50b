#include "gui/qt/FormWindow.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <map>

#include "gui/qt/Accessibility.h"
#include "gui/qt/ScreenFollower.h"
#include "gui/qt/Text.h"
#include "gui/qt/Widgets.h"
#include "gui/qt/WindowBehaviours.h"
#include "gui/services/FontHeight.h"
#include "gui/services/TabOrder.h"

namespace {

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

// The form's icon, and the program's own drawings of it at every other
// size, so that no desktop magnifies a small one.
QIcon MakeIcon(TPicture& icon) {
  if (!icon.HasGraphic()) return {};
  const TBitmap& b = icon.Bitmap();
  const QImage view(b.Bits(), b.DeviceWidth(), b.DeviceHeight(), static_cast<qsizetype>(b.Pitch()),
                    QImage::Format_BGR888);
  QIcon result(QPixmap::fromImage(view.copy()));
  for (int side : {16, 32, 48, 64, 128, 256})
    if (side != b.DeviceWidth()) result.addFile(QString(":/icons/pintu-%1.png").arg(side), QSize(side, side));
  return result;
}

// A system colour is the desktop's: the palette's own role, which follows
// a change of theme; a plain colour is the form's.
void UseColour(QPalette& palette, QPalette::ColorRole role, TColor color) {
  if ((color & kSystemColorFlag) == 0) {
    palette.setColor(role, ToQColor(color));
    return;
  }
  const QPalette::ColorRole system = color == clWindowText ? QPalette::WindowText : QPalette::Window;
  if (system != role) palette.setColor(role, palette.color(system));
}

// The window's own look: title, icon, colours, font, place and size.
void ApplyFormLook(QWidget& window, TForm& form) {
  window.setObjectName(Text(form.Name));
  window.setWindowTitle(Text(form.Caption));
  // The icon's sizes are decoded when the window system is handed them:
  // after the window is on the screen, so that it shows without waiting.
  QMetaObject::invokeMethod(
      &window, [&window, &form] { window.setWindowIcon(MakeIcon(form.Icon)); }, Qt::QueuedConnection);
  QPalette palette = window.palette();
  UseColour(palette, QPalette::Window, form.Color);
  UseColour(palette, QPalette::WindowText, form.Font.Color);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  QFont font(Text(form.Font.Name));
  font.setStyleHint(QFont::SansSerif);
  // A pixel size in Qt is the characters' height, as the form's is.
  font.setPixelSize(FontHeightOf(form.Font));
  window.setFont(font);
  window.move(form.Left, form.Top);
  window.resize(form.Width, form.Height);
}

}  // namespace

std::unique_ptr<QWidget> MakeFormWindow(TForm& form, const EventDelivery& applicationDelivery) {
  auto window = std::make_unique<QWidget>();
  auto accessible = std::make_shared<AccessibleControls>();
  const EventDelivery deliver = DeliverThen(applicationDelivery, [accessible] { accessible->Describe(); });
  UseAccessibleRoles(*window);
  ApplyFormLook(*window, form);
  AddWindowBehaviours(*window, form, deliver);
  FollowScreenDetail(*window, form, deliver);

  std::map<const TControl*, QWidget*> widgets;
  for (const auto& control : form.Controls()) {
    QWidget* widget = MakeWidget(*control, deliver, window.get());
    if (!widget) continue;
    widget->setGeometry(control->Left, control->Top, control->Width, control->Height);
    widget->setVisible(control->Visible);
    widget->setObjectName(Text(control->Name));
    accessible->Watch(*control, widget);
    widgets[control.get()] = widget;
  }
  QWidget* previous = nullptr;
  for (const TControl* control : InTabOrder(form)) {
    if (!TakesTab(*control) || !widgets.contains(control)) continue;
    if (previous) QWidget::setTabOrder(previous, widgets[control]);
    previous = widgets[control];
  }
  applicationDelivery([&accessible] { accessible->Describe(); });
  return window;
}

QWidget* FormWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (IsFormWindow(*widget)) return widget;
  return nullptr;
}
