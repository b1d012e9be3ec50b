#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Description.h"
#include "gui/Form.h"
#include "gui/Image.h"

// What a form class tells the builder: its name, the fields its controls go
// into, the handlers a description may bind by name, and the built-in
// pictures a description may name.
struct FormClass {
  std::string className;

  struct ControlField {
    const char* className;                // the control's class, as a description names it
    std::unique_ptr<TControl> (*make)();  // a new control of that class
    void (*store)(TForm&, TControl*);     // puts it into the form's field
  };
  std::map<std::string, ControlField, std::less<>> controls;

  // A handler binds to the form it is set on.
  using NotifyBinder = TNotifyEvent (*)(TForm&);
  using MouseBinder = TMouseEvent (*)(TForm&);
  using KeyBinder = TKeyEvent (*)(TForm&);
  using Binder = std::variant<NotifyBinder, MouseBinder, KeyBinder>;
  std::map<std::string, Binder, std::less<>> handlers;

  std::map<std::string, std::span<const std::uint8_t>, std::less<>> pictures;
};

namespace form_class_detail {
template <class>
struct Member;
template <class Class, class Type>
struct Member<Type Class::*> {
  using Owner = Class;
  using Value = Type;
};
}  // namespace form_class_detail

// The table entry for a control field, such as ControlField<&TForm1::Image1>().
template <auto Field>
FormClass::ControlField ControlField() {
  using Form = typename form_class_detail::Member<decltype(Field)>::Owner;
  using Control = std::remove_pointer_t<typename form_class_detail::Member<decltype(Field)>::Value>;
  return {Control::kClassName, []() -> std::unique_ptr<TControl> { return std::make_unique<Control>(); },
          [](TForm& form, TControl* control) { static_cast<Form&>(form).*Field = static_cast<Control*>(control); }};
}

// The table entry for a handler, such as Handler<&TForm1::Button1Click>();
// the method's parameters say which events it fits.
template <auto Method>
FormClass::Binder Handler() {
  using Form = typename form_class_detail::Member<decltype(Method)>::Owner;
  if constexpr (std::is_invocable_v<decltype(Method), Form&, TObject*>) {
    return FormClass::NotifyBinder{[](TForm& form) -> TNotifyEvent {
      return [f = &static_cast<Form&>(form)](TObject* sender) { (f->*Method)(sender); };
    }};
  } else if constexpr (std::is_invocable_v<decltype(Method), Form&, TObject*, std::uint16_t&, TShiftState>) {
    return FormClass::KeyBinder{[](TForm& form) -> TKeyEvent {
      return [f = &static_cast<Form&>(form)](TObject* sender, std::uint16_t& key, TShiftState shift) {
        (f->*Method)(sender, key, shift);
      };
    }};
  } else {
    return FormClass::MouseBinder{[](TForm& form) -> TMouseEvent {
      return [f = &static_cast<Form&>(form)](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        (f->*Method)(sender, button, shift, x, y);
      };
    }};
  }
}

// Builds |form| and its controls from a description. Everything is checked
// before anything is changed: a description with an error throws
// DescriptionError and leaves the form as it was.
void BuildForm(TForm& form, const DescriptionObject& root, const FormClass& formClass);
void LoadForm(TForm& form, std::string_view description, const FormClass& formClass);
