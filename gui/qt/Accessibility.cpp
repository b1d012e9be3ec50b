#include "gui/qt/Accessibility.h"

#include "gui/qt/Text.h"

void AccessibleControls::Watch(const TControl& control, QWidget* widget) {
  if (!control.AccessibleName.empty()) widget->setAccessibleName(Text(control.AccessibleName));
  if (control.AccessibleDescription) described_.emplace_back(&control, widget);
}

void AccessibleControls::Describe() {
  for (auto [control, widget] : described_) {
    const QString now = Text(control->AccessibleDescription());
    // Setting a description sends its own change notice.
    if (now != widget->accessibleDescription()) widget->setAccessibleDescription(now);
  }
}

EventDelivery AccessibleControls::Around(std::shared_ptr<AccessibleControls> controls, EventDelivery deliver) {
  return [controls = std::move(controls), deliver = std::move(deliver)](const std::function<void()>& handler) {
    deliver(handler);
    controls->Describe();
  };
}
