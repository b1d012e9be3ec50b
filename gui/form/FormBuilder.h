#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "gui/form/Button.h"
#include "gui/form/ComboBox.h"
#include "gui/form/Description.h"
#include "gui/form/Form.h"
#include "gui/form/Image.h"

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

  // A handler binds to the form it is set on: its binder gives the event
  // object that calls the handler on that form.
  template <class Event>
  using BinderOf = Event (*)(TForm&);
  using Binder =
      std::variant<BinderOf<TNotifyEvent>, BinderOf<TMouseEvent>, BinderOf<TKeyEvent>, BinderOf<TFilesEvent>>;
  std::map<std::string, Binder, std::less<>> handlers;

  // A built-in picture: its BMP files, for screens of more and more detail.
  // The first is drawn at the size a description gives the picture, the
  // second at twice that size, the third at three times, and so on.
  using BuiltInPicture = std::vector<std::span<const std::uint8_t>>;
  std::map<std::string, BuiltInPicture, std::less<>> pictures;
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

namespace form_class_detail {
// An event's parameters, and how a method of a form becomes that event.
template <class Event>
struct EventOf;
template <class... Args>
struct EventOf<std::function<void(Args...)>> {
  using Event = std::function<void(Args...)>;
  template <auto Method, class Form>
  static constexpr bool kFits = std::is_invocable_v<decltype(Method), Form&, Args...>;
  template <auto Method, class Form>
  static Event Bind(TForm& form) {
    return [f = &static_cast<Form&>(form)](Args... args) { (f->*Method)(std::forward<Args>(args)...); };
  }
};

// The binder of the first event of the variant that the method fits.
template <auto Method, class Form, class Event, class... Rest>
FormClass::Binder FirstFitting() {
  if constexpr (EventOf<Event>::template kFits<Method, Form>)
    return FormClass::BinderOf<Event>{&EventOf<Event>::template Bind<Method, Form>};
  else {
    static_assert(sizeof...(Rest) > 0, "the handler fits no event");
    return FirstFitting<Method, Form, Rest...>();
  }
}
template <auto Method, class Form, class Variant>
struct HandlerOf;
template <auto Method, class Form, class... Events>
struct HandlerOf<Method, Form, std::variant<Events (*)(TForm&)...>> {
  static FormClass::Binder Binder() { return FirstFitting<Method, Form, Events...>(); }
};
}  // namespace form_class_detail

// The table entry for a handler, such as Handler<&TForm1::Button1Click>();
// the method's parameters say which event it fits.
template <auto Method>
FormClass::Binder Handler() {
  using Form = typename form_class_detail::Member<decltype(Method)>::Owner;
  return form_class_detail::HandlerOf<Method, Form, FormClass::Binder>::Binder();
}

// Builds |form| and its controls from a description. Everything is checked
// before anything is changed: a description with an error throws
// DescriptionError and leaves the form as it was.
void BuildForm(TForm& form, const DescriptionObject& root, const FormClass& formClass);
void LoadForm(TForm& form, std::string_view description, const FormClass& formClass);
