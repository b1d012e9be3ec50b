// Turns a description tree into a form: first every object and property is
// checked and compiled into a step, then the steps run, and none can fail.

#include "gui/FormBuilder.h"

#include <memory>
#include <set>
#include <vector>

#include "gui/Bmp.h"

namespace {

using Kind = DescriptionValue::Kind;
using Step = std::function<void()>;

// Places the error at the value; UnknownProperty places its error at the property's name instead.
[[noreturn]] void Fail(const DescriptionValue& v, const std::string& what) {
  throw DescriptionError(v.line, v.column, what);
}

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Integer: return "a number";
    case Kind::String: return "a string";
    case Kind::Identifier: return "a name";
    case Kind::List: return "a list";
    case Kind::Set: return "a set";
  }
  return "a value";
}

// Goes before any use of the value's text, integer or items, since the kind says which of them was
// filled in. A string given for Left reports "expected a number for Left, found a string".
void ExpectKind(const DescriptionProperty& p, Kind kind) {
  if (p.value.kind != kind)
    Fail(p.value, "expected " + std::string(KindName(kind)) + " for " + p.name + ", found " + KindName(p.value.kind));
}

// Compares in 64 bits before narrowing, so the cast loses nothing as long as both bounds fit an
// int, as those of the callers here do.
int IntegerIn(const DescriptionProperty& p, std::int64_t lo, std::int64_t hi) {
  ExpectKind(p, Kind::Integer);
  if (p.value.integer < lo || p.value.integer > hi)
    Fail(p.value, "expected " + p.name + " between " + std::to_string(lo) + " and " + std::to_string(hi));
  return static_cast<int>(p.value.integer);
}
int Integer(const DescriptionProperty& p) { return IntegerIn(p, INT32_MIN, INT32_MAX); }
// The upper limit matters for images: TImage::Canvas makes a bitmap of the control's Width and
// Height when there is no picture yet.
int Size(const DescriptionProperty& p) { return IntegerIn(p, 0, TBitmap::kMaxSide); }

// The spelling is exact: "true" is refused. Fail does not return, so no value is needed after it.
bool Boolean(const DescriptionProperty& p) {
  ExpectKind(p, Kind::Identifier);
  if (p.value.text == "True") return true;
  if (p.value.text == "False") return false;
  Fail(p.value, "expected True or False for " + p.name);
}

// Takes either a number from 0 to 0xFFFFFF or one of the names below.
TColor Colour(const DescriptionProperty& p) {
  if (p.value.kind == Kind::Integer) return IntegerIn(p, 0, 0xFFFFFF);
  ExpectKind(p, Kind::Identifier);
  static const std::map<std::string, TColor, std::less<>> names = {
      {"clBlack", clBlack}, {"clWhite", clWhite}, {"clBtnFace", clBtnFace}, {"clWindowText", clWindowText}};
  const auto it = names.find(p.value.text);
  if (it == names.end()) Fail(p.value, "unknown colour '" + p.value.text + "'");
  return it->second;
}

// Looks up a handler by name and checks that it has the signature the event needs. The result is a
// binder, not yet the event: the step calls it with the form to get the function to store.
template <class Binder>
Binder Handler(const DescriptionProperty& p, const FormClass& cls) {
  ExpectKind(p, Kind::Identifier);
  const auto it = cls.handlers.find(p.value.text);
  if (it == cls.handlers.end()) Fail(p.value, "unknown handler '" + p.value.text + "' for " + p.name);
  // The variant holds one kind of binder, so a mouse handler named for OnClick gives null here and
  // is reported, where std::get would throw an error without a position.
  const Binder* binder = std::get_if<Binder>(&it->second);
  if (!binder) Fail(p.value, "handler '" + p.value.text + "' does not fit the event " + p.name);
  return *binder;
}

// Pictures decoded so far, by name: controls that name the same picture
// share one decoding, and each still gets its own copy of the pixels.
using DecodedPictures = std::map<std::string, std::shared_ptr<const TBitmap>, std::less<>>;

// Decodes at checking time, so that a broken picture is reported before the form changes. The
// steps share the decoded bitmap and copy from it with Assign.
std::shared_ptr<const TBitmap> Picture(const DescriptionProperty& p, const FormClass& cls, DecodedPictures& decoded) {
  ExpectKind(p, Kind::String);
  if (const auto done = decoded.find(p.value.text); done != decoded.end()) return done->second;
  const auto it = cls.pictures.find(p.value.text);
  if (it == cls.pictures.end()) Fail(p.value, "unknown picture '" + p.value.text + "'");
  auto bitmap = std::make_shared<TBitmap>();
  try {
    ReadBmp(it->second, *bitmap);
  } catch (const Exception& e) {
    // Gives the decoder's error the position of the property that named the picture.
    Fail(p.value, "picture '" + p.value.text + "': " + e.Message());
  }
  // Reached only when decoding succeeded, so the cache holds complete bitmaps only.
  decoded.emplace(p.value.text, bitmap);
  return bitmap;
}

// A step for a property every control has, or nothing.
bool ControlProperty(const DescriptionProperty& p, TControl* c, std::vector<Step>& steps) {
  // The capture v = Integer(p) is evaluated now, so a bad value throws while steps are still being
  // collected; the body runs later and just assigns. The other property functions rely on the same
  // split, so checks belong in the capture or before push_back, not in the body.
  if (p.name == "Left")
    steps.push_back([c, v = Integer(p)] { c->Left = v; });
  else if (p.name == "Top")
    steps.push_back([c, v = Integer(p)] { c->Top = v; });
  else if (p.name == "Width")
    steps.push_back([c, v = Size(p)] { c->Width = v; });
  else if (p.name == "Height")
    steps.push_back([c, v = Size(p)] { c->Height = v; });
  else if (p.name == "Visible")
    steps.push_back([c, v = Boolean(p)] { c->Visible = v; });
  else if (p.name == "TabOrder")
    steps.push_back([c, v = IntegerIn(p, 0, 1000)] { c->TabOrder = v; });
  else
    return false;
  return true;
}

[[noreturn]] void UnknownProperty(const DescriptionProperty& p, const std::string& className) {
  throw DescriptionError(p.line, p.column, "unknown property '" + p.name + "' of " + className);
}

// Tries the common control properties first, then those of an image. Steps keep the order of the
// description, which counts here: TImage looks at AutoSize at the moment its picture changes.
void ImageProperty(const DescriptionProperty& p, TImage* c, TForm& form, const FormClass& cls, DecodedPictures& decoded,
                   std::vector<Step>& steps) {
  if (ControlProperty(p, c, steps)) return;
  if (p.name == "AutoSize")
    steps.push_back([c, v = Boolean(p)] { c->AutoSize = v; });
  else if (p.name == "Picture")
    steps.push_back([c, bitmap = Picture(p, cls, decoded)] { c->Picture.Bitmap().Assign(*bitmap); });
  else if (p.name == "OnMouseDown")
    steps.push_back([c, &form, bind = Handler<FormClass::MouseBinder>(p, cls)] { c->OnMouseDown = bind(form); });
  else
    UnknownProperty(p, "TImage");
}

// Items and ItemIndex may come in either order, so the index can't be checked against the list
// here. Both are handed back through itemCount and itemIndex, and BuildForm compares them after
// the last property. If one is given twice, the later one counts, as it does when the steps run.
void ComboBoxProperty(const DescriptionProperty& p, TComboBox* c, TForm& form, const FormClass& cls,
                      std::vector<Step>& steps, std::size_t& itemCount, const DescriptionValue*& itemIndex) {
  if (ControlProperty(p, c, steps)) return;
  if (p.name == "Style") {
    ExpectKind(p, Kind::Identifier);
    TComboBoxStyle style;
    if (p.value.text == "csDropDown")
      style = TComboBoxStyle::csDropDown;
    else if (p.value.text == "csDropDownList")
      style = TComboBoxStyle::csDropDownList;
    else
      Fail(p.value, "unknown combo box style '" + p.value.text + "'");
    steps.push_back([c, style] { c->Style = style; });
  } else if (p.name == "ItemHeight") {
    steps.push_back([c, v = IntegerIn(p, 1, 1000)] { c->ItemHeight = v; });
  } else if (p.name == "Items") {
    ExpectKind(p, Kind::List);
    std::vector<std::string> items;
    for (const DescriptionValue& item : p.value.items) {
      // Each item is checked by itself, so the error points at the wrong item rather than at the
      // list.
      if (item.kind != Kind::String)
        Fail(item, "expected a string in Items, found " + std::string(KindName(item.kind)));
      items.push_back(item.text);
    }
    // Must come before the move below, which leaves items empty.
    itemCount = items.size();
    steps.push_back([c, items = std::move(items)] { c->Items = items; });
  } else if (p.name == "ItemIndex") {
    // Points into the description tree, which outlives the build.
    itemIndex = &p.value;
    // Only the lower bound is final here; -1 is accepted whatever the list holds.
    steps.push_back([c, v = IntegerIn(p, -1, INT32_MAX)] { c->ItemIndex = v; });
  } else if (p.name == "OnChange") {
    steps.push_back([c, &form, bind = Handler<FormClass::NotifyBinder>(p, cls)] { c->OnChange = bind(form); });
  } else {
    UnknownProperty(p, "TComboBox");
  }
}

void ButtonProperty(const DescriptionProperty& p, TButton* c, TForm& form, const FormClass& cls,
                    std::vector<Step>& steps) {
  if (ControlProperty(p, c, steps)) return;
  if (p.name == "Caption") {
    ExpectKind(p, Kind::String);
    steps.push_back([c, v = p.value.text] { c->Caption = v; });
  } else if (p.name == "OnClick") {
    // The event made by bind(form) keeps the form's address, so it must not be called once the
    // form is gone.
    steps.push_back([c, &form, bind = Handler<FormClass::NotifyBinder>(p, cls)] { c->OnClick = bind(form); });
  } else {
    UnknownProperty(p, "TButton");
  }
}

// Works apart from ControlProperty, so Visible and TabOrder are unknown properties for a form
// although TForm is a TControl. Dotted names arrive from the parser as one string and are compared
// whole.
void FormProperty(const DescriptionProperty& p, TForm& f, const FormClass& cls, DecodedPictures& decoded,
                  std::vector<Step>& steps) {
  const std::string& n = p.name;
  if (n == "Left")
    steps.push_back([&f, v = Integer(p)] { f.Left = v; });
  else if (n == "Top")
    steps.push_back([&f, v = Integer(p)] { f.Top = v; });
  else if (n == "Width")
    steps.push_back([&f, v = Size(p)] { f.Width = v; });
  else if (n == "Height")
    steps.push_back([&f, v = Size(p)] { f.Height = v; });
  else if (n == "Caption") {
    ExpectKind(p, Kind::String);
    steps.push_back([&f, v = p.value.text] { f.Caption = v; });
  } else if (n == "Color")
    steps.push_back([&f, v = Colour(p)] { f.Color = v; });
  else if (n == "Font.Color")
    steps.push_back([&f, v = Colour(p)] { f.Font.Color = v; });
  else if (n == "Font.Height")
    steps.push_back([&f, v = IntegerIn(p, -1000, 1000)] { f.Font.Height = v; });
  else if (n == "Font.Name") {
    ExpectKind(p, Kind::String);
    steps.push_back([&f, v = p.value.text] { f.Font.Name = v; });
  } else if (n == "Font.Charset") {
    ExpectKind(p, Kind::Identifier);
    // Accepted without a step: this is the character set a TFont starts with, so there is nothing
    // to assign.
    if (p.value.text != "DEFAULT_CHARSET") Fail(p.value, "unknown character set '" + p.value.text + "'");
  } else if (n == "Font.Style") {
    ExpectKind(p, Kind::Set);
    // An empty set needs no step either; any item is refused at its own position.
    if (!p.value.items.empty()) Fail(p.value.items.front(), "expected an empty Font.Style");
  } else if (n == "PixelsPerInch")
    steps.push_back([&f, v = IntegerIn(p, 1, 10000)] { f.PixelsPerInch = v; });
  else if (n == "TextHeight")
    steps.push_back([&f, v = IntegerIn(p, 1, 1000)] { f.TextHeight = v; });
  else if (n == "Icon")
    steps.push_back([&f, bitmap = Picture(p, cls, decoded)] { f.Icon.Bitmap().Assign(*bitmap); });
  else
    UnknownProperty(p, cls.className);
}

}  // namespace

// Works in two phases. First it checks the whole tree, creating controls and collecting steps
// without touching the form; an exception here just drops them. Then it names the form, fills its
// fields, hands over the controls and runs the steps. A new check must go before the second phase,
// or an error could leave the form half built.
void BuildForm(TForm& form, const DescriptionObject& root, const FormClass& cls) {
  auto at = [](const DescriptionObject& o, const std::string& what) {
    return DescriptionError(o.line, o.column, what);
  };
  if (root.className != cls.className)
    throw at(root, "expected an object of class " + cls.className + ", found " + root.className);

  // Steps hold raw pointers to the controls. These stay valid when the owning pointers move into
  // made and later into the form, since the controls themselves stay where they are on the heap.
  std::vector<Step> steps;
  DecodedPictures decoded;
  std::vector<std::unique_ptr<TControl>> made;
  // Remembers which form field gets which control, because storing has to wait until the checks
  // are over.
  std::vector<std::pair<const FormClass::ControlField*, TControl*>> fields;
  for (const DescriptionProperty& p : root.properties) FormProperty(p, form, cls, decoded, steps);

  std::set<std::string, std::less<>> seen;
  for (const DescriptionObject& child : root.children) {
    const auto field = cls.controls.find(child.name);
    if (field == cls.controls.end()) throw at(child, "unknown control '" + child.name + "' of " + cls.className);
    // The field's store function casts the control to the field's class without a check, so this
    // comparison is what makes the cast valid.
    if (field->second.className != child.className)
      throw at(child, "expected " + child.name + " to be a " + field->second.className + ", found " + child.className);
    // A second control of the same name would overwrite the first one's field, leaving two
    // controls and one pointer.
    if (!seen.insert(child.name).second) throw at(child, "control '" + child.name + "' is described twice");
    if (!child.children.empty()) throw at(child.children.front(), "a " + child.className + " holds no objects");

    if (child.className == "TImage") {
      auto image = std::make_unique<TImage>();
      for (const DescriptionProperty& p : child.properties) ImageProperty(p, image.get(), form, cls, decoded, steps);
      made.push_back(std::move(image));
    } else if (child.className == "TComboBox") {
      auto combo = std::make_unique<TComboBox>();
      std::size_t itemCount = 0;
      const DescriptionValue* itemIndex = nullptr;
      for (const DescriptionProperty& p : child.properties)
        ComboBoxProperty(p, combo.get(), form, cls, steps, itemCount, itemIndex);
      // With three items, 2 passes and 3 is refused. The cast keeps the comparison signed: -1
      // compared as unsigned would be a huge number and fail. Without Items the count is 0, so
      // only -1 passes.
      if (itemIndex && itemIndex->integer >= static_cast<std::int64_t>(itemCount))
        Fail(*itemIndex, "expected ItemIndex below the " + std::to_string(itemCount) + " items");
      made.push_back(std::move(combo));
    } else if (child.className == "TButton") {
      auto button = std::make_unique<TButton>();
      for (const DescriptionProperty& p : child.properties) ButtonProperty(p, button.get(), form, cls, steps);
      made.push_back(std::move(button));
    } else {
      // A class may be in the form's table and still end here: a new kind of control also needs a
      // branch above and a function for its properties.
      throw at(child, "unknown class '" + child.className + "'");
    }
    made.back()->Name = child.name;
    fields.emplace_back(&field->second, made.back().get());
  }

  // Together with the lookup above, this makes the described controls match the table exactly, so
  // no field of the table is left unset.
  for (const auto& [name, field] : cls.controls)
    if (!seen.contains(name)) throw at(root, "control '" + name + "' of " + cls.className + " is not described");

  // Everything is checked; from here on nothing can fail.
  form.Name = root.name;
  // Uses the raw pointers saved earlier, as the next loop empties the entries of made.
  for (auto& [field, control] : fields) field->store(form, control);
  for (auto& control : made) form.Adopt(std::move(control));
  // Runs the form's own properties first, then those of the controls in the order described. By
  // now the form owns the controls and its fields point to them.
  for (const Step& step : steps) step();
}

// The parsed tree is a temporary that lives until BuildForm returns, so pointers into it hold
// during the build. A syntax error throws before the form is touched.
void LoadForm(TForm& form, std::string_view description, const FormClass& formClass) {
  BuildForm(form, ParseDescription(description), formClass);
}
