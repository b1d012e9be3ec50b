#include "gui/qt/Accessibility.h"

#include <QAccessibleWidget>

#include "gui/qt/ImageWidget.h"
#include "gui/qt/Text.h"

namespace {

constexpr const char* kFormWindow = "pintu-form-window";

QAccessibleInterface* AccessibleWithRole(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (dynamic_cast<ImageWidget*>(widget)) return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (IsFormWindow(*widget)) return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;  // Qt's own
}

}  // namespace

void UseAccessibleRoles(QWidget& window) {
  static const bool installed = (QAccessible::installFactory(AccessibleWithRole), true);
  (void)installed;
  window.setProperty(kFormWindow, true);
  // A notice sent while the window was made may have made it Qt's interface
  // already: forget that one, so that the next is ours.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&window);
  if (made && made->role() != QAccessible::Window) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

bool IsFormWindow(const QWidget& widget) { return widget.isWindow() && widget.property(kFormWindow).toBool(); }

void AccessibleControls::Watch(const TControl& control, QWidget* widget) {
  if (!control.AccessibleName.empty()) widget->setAccessibleName(Text(control.AccessibleName));
  described_.Watch(control, widget);
}

void AccessibleControls::Describe() {
  // Setting a description sends its own change notice.
  described_.Tell([](QWidget* widget, const std::string& now) { widget->setAccessibleDescription(Text(now)); });
}
