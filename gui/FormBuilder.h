#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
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
    std::string className;  // "TImage", "TComboBox" or "TButton"
    std::function<void(TForm&, TControl*)> store;
  };
  std::map<std::string, ControlField, std::less<>> controls;

  using NotifyBinder = std::function<TNotifyEvent(TForm&)>;
  using MouseBinder = std::function<TMouseEvent(TForm&)>;
  std::map<std::string, std::variant<NotifyBinder, MouseBinder>, std::less<>> handlers;

  std::map<std::string, std::span<const std::uint8_t>, std::less<>> pictures;
};

// Helpers that make the table entries of a form class.
template <class Form, class Control, Control* Form::*Field>
FormClass::ControlField FieldOf(const char* className) {
  return {className,
          [](TForm& form, TControl* control) { static_cast<Form&>(form).*Field = static_cast<Control*>(control); }};
}
template <class Form, void (Form::*Method)(TObject*)>
FormClass::NotifyBinder NotifyHandler() {
  return [](TForm& form) -> TNotifyEvent {
    Form* f = &static_cast<Form&>(form);
    return [f](TObject* sender) { (f->*Method)(sender); };
  };
}
template <class Form, void (Form::*Method)(TObject*, TMouseButton, TShiftState, int, int)>
FormClass::MouseBinder MouseHandler() {
  return [](TForm& form) -> TMouseEvent {
    Form* f = &static_cast<Form&>(form);
    return [f](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
      (f->*Method)(sender, button, shift, x, y);
    };
  };
}

// Builds |form| and its controls from a description. Everything is checked
// before anything is changed: a description with an error throws
// DescriptionError and leaves the form as it was.
void BuildForm(TForm& form, const DescriptionObject& root, const FormClass& formClass);
void LoadForm(TForm& form, std::string_view description, const FormClass& formClass);
