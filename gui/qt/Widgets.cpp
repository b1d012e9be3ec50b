// Makes the Qt widget that shows each control. A table holds one maker for
// each control class and is looked up by the control's class.

#include "gui/qt/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>
#include <typeindex>
#include <unordered_map>

#include "gui/form/Button.h"
#include "gui/form/ComboBox.h"
#include "gui/form/Image.h"
#include "gui/qt/ImageWidget.h"
#include "gui/qt/Text.h"

namespace {

// A list that the wheel turns only while it has the keyboard: a wheel
// passing over it on the way elsewhere must not pick a size. Nor does the
// wheel give it the keyboard.
class ComboBoxWidget : public QComboBox {
 public:
  explicit ComboBoxWidget(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (hasFocus())
      QComboBox::wheelEvent(event);
    else
      event->ignore();
  }
};

QWidget* MakeComboBox(TComboBox& combo, const EventDelivery& deliver, QWidget* parent) {
  auto* widget = new ComboBoxWidget(parent);
  widget->setEditable(combo.Style == TComboBoxStyle::csDropDown);
  for (const std::string& item : combo.Items) widget->addItem(Text(item));
  widget->setCurrentIndex(combo.ItemIndex);
  // A list's name on Linux is its current item; what it chooses comes from
  // a label whose buddy it is. The label only speaks, so it stays hidden.
  if (!combo.AccessibleName.empty()) {
    auto* label = new QLabel(Text(combo.AccessibleName), parent);
    label->setBuddy(widget);
    label->hide();
  }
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

QWidget* MakeImage(TImage& image, const EventDelivery& deliver, QWidget* parent) {
  return new ImageWidget(image, deliver, parent);
}

using Maker = QWidget* (*)(TControl&, const EventDelivery&, QWidget*);

// The table's entry for a maker of one control class.
template <class Control, QWidget* (*Make)(Control&, const EventDelivery&, QWidget*)>
std::pair<const std::type_index, Maker> Entry() {
  return {typeid(Control), [](TControl& control, const EventDelivery& deliver, QWidget* parent) {
            return Make(static_cast<Control&>(control), deliver, parent);
          }};
}

}  // namespace

QWidget* MakeWidget(TControl& control, const EventDelivery& deliver, QWidget* parent) {
  static const std::unordered_map<std::type_index, Maker> makers = {
      Entry<TImage, MakeImage>(),
      Entry<TComboBox, MakeComboBox>(),
      Entry<TButton, MakeButton>(),
  };
  const auto it = makers.find(typeid(control));
  return it == makers.end() ? nullptr : it->second(control, deliver, parent);
}
