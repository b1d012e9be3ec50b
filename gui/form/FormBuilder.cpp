// Turns a description tree into a form, in two passes.
//
// The first pass checks every object and property and compiles each into a
// step. A step already holds everything it needs: its texts, pictures and
// events are made in this pass. The second pass runs the steps, which only
// move those things in. No step allocates, so none can fail halfway.

#include "gui/form/FormBuilder.h"

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "gui/raster/AreaScale.h"
#include "gui/raster/Bmp.h"

namespace {

using Kind = DescriptionValue::Kind;
using Step = std::function<void()>;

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

void ExpectKind(const DescriptionProperty& p, Kind kind) {
  if (p.value.kind != kind)
    Fail(p.value, "expected " + std::string(KindName(kind)) + " for " + p.name + ", found " + KindName(p.value.kind));
}

// Readers: each checks a value and gives it in the type it is stored as.

template <std::int64_t Lo, std::int64_t Hi>
int IntegerIn(const DescriptionProperty& p) {
  ExpectKind(p, Kind::Integer);
  if (p.value.integer < Lo || p.value.integer > Hi)
    Fail(p.value, "expected " + p.name + " between " + std::to_string(Lo) + " and " + std::to_string(Hi));
  return static_cast<int>(p.value.integer);
}
constexpr auto Integer = IntegerIn<INT32_MIN, INT32_MAX>;
constexpr auto Size = IntegerIn<0, TBitmap::kMaxSide>;

bool Boolean(const DescriptionProperty& p) {
  ExpectKind(p, Kind::Identifier);
  if (p.value.text == "True") return true;
  if (p.value.text == "False") return false;
  Fail(p.value, "expected True or False for " + p.name);
}

std::string Text(const DescriptionProperty& p) {
  ExpectKind(p, Kind::String);
  return p.value.text;
}

TColor Colour(const DescriptionProperty& p) {
  if (p.value.kind == Kind::Integer) return IntegerIn<0, 0xFFFFFF>(p);
  ExpectKind(p, Kind::Identifier);
  static const std::map<std::string, TColor, std::less<>> names = {
      {"clBlack", clBlack}, {"clWhite", clWhite}, {"clBtnFace", clBtnFace}, {"clWindowText", clWindowText}};
  const auto it = names.find(p.value.text);
  if (it == names.end()) Fail(p.value, "unknown colour '" + p.value.text + "'");
  return it->second;
}

TComboBoxStyle Style(const DescriptionProperty& p) {
  ExpectKind(p, Kind::Identifier);
  if (p.value.text == "csDropDown") return TComboBoxStyle::csDropDown;
  if (p.value.text == "csDropDownList") return TComboBoxStyle::csDropDownList;
  Fail(p.value, "unknown combo box style '" + p.value.text + "'");
}

std::vector<std::string> Strings(const DescriptionProperty& p) {
  ExpectKind(p, Kind::List);  // the reader lets only strings into a list
  std::vector<std::string> items;
  for (const DescriptionValue& item : p.value.items) items.push_back(item.text);
  return items;
}

// Pictures decoded so far, by name and detail: controls that name the same
// picture share one decoding, and each still gets its own copy of the
// pixels, made while compiling.
using DecodedPictures = std::map<std::string, std::shared_ptr<TBitmap>, std::less<>>;

// What the settings see while one description is compiled.
struct Build {
  TForm& form;
  const FormClass& cls;
  DecodedPictures decoded;
  // The combo box being compiled: its ItemIndex and how many items it has.
  const DescriptionValue* itemIndex = nullptr;
  std::size_t itemCount = 0;
};

// The file of |files| to draw a picture from at |detail|. That is the file
// drawn for |detail|, or, on a screen finer than any file, the finest one.
//
// A file may be missing (empty), because a web page holds only what it
// could download or keep. A missing file is passed over while another is
// there. The nearest finer file comes first, as scaling it down by area
// loses nothing the screen shows; else the finest coarser one, scaled up.
// When no file is there, the wanted one is read, and refused.
std::size_t DrawnFor(const FormClass::BuiltInPicture& files, int detail) {
  const auto wanted = static_cast<std::size_t>(std::min(detail, static_cast<int>(files.size()))) - 1;
  for (std::size_t i = wanted; i < files.size(); ++i)
    if (!files[i].empty()) return i;
  for (std::size_t i = wanted; i-- > 0;)
    if (!files[i].empty()) return i;
  return wanted;
}

// The picture |p| names, at |detail|, for one setting alone. It comes from
// the file DrawnFor chooses, scaled when that file is drawn for another
// detail. The first setting to name a picture gets the decoding itself,
// and each later one gets a copy. So once the decodings are forgotten,
// every setting owns its picture and can hand it over without copying it.
std::shared_ptr<TBitmap> Picture(const DescriptionProperty& p, Build& build, int detail) {
  ExpectKind(p, Kind::String);
  const std::string key = p.value.text + "@" + std::to_string(detail);
  if (const auto done = build.decoded.find(key); done != build.decoded.end()) {
    auto copy = std::make_shared<TBitmap>();
    copy->Assign(*done->second);
    return copy;
  }
  const auto it = build.cls.pictures.find(p.value.text);
  if (it == build.cls.pictures.end() || it->second.empty()) Fail(p.value, "unknown picture '" + p.value.text + "'");
  const std::size_t drawn = DrawnFor(it->second, detail);
  auto bitmap = std::make_shared<TBitmap>();
  try {
    ReadBmp(it->second[drawn], *bitmap, static_cast<int>(drawn) + 1);
  } catch (const Exception& e) {
    Fail(p.value, "picture '" + p.value.text + "': " + e.Message());
  }
  ChangeDetail(*bitmap, detail);
  build.decoded.emplace(key, bitmap);
  return bitmap;
}

template <class Binder>
Binder Bound(const DescriptionProperty& p, const FormClass& cls) {
  ExpectKind(p, Kind::Identifier);
  const auto it = cls.handlers.find(p.value.text);
  if (it == cls.handlers.end()) Fail(p.value, "unknown handler '" + p.value.text + "' for " + p.name);
  const Binder* binder = std::get_if<Binder>(&it->second);
  if (!binder) Fail(p.value, "handler '" + p.value.text + "' does not fit the event " + p.name);
  return *binder;
}

// One setting a description may write: the classes that accept it, and how
// its value is checked now and applied later.
struct Setting {
  std::string_view name;
  bool (*accepts)(const TObject&);
  Step (*compile)(const DescriptionProperty&, TObject&, Build&);
};

template <class Class>
bool Accepts(const TObject& object) {
  return dynamic_cast<const Class*>(&object) != nullptr;
}

template <auto Member>
using OwnerOf = typename form_class_detail::Member<decltype(Member)>::Owner;

// A setting stored as it is read.
template <auto Member, auto Read>
Setting Field(std::string_view name) {
  using Class = OwnerOf<Member>;
  return {name, Accepts<Class>, [](const DescriptionProperty& p, TObject& object, Build&) -> Step {
            return [&target = dynamic_cast<Class&>(object), v = Read(p)]() mutable { target.*Member = std::move(v); };
          }};
}

// An event, bound to the handler of the form that the value names.
template <auto Member>
Setting Event(std::string_view name) {
  using Class = OwnerOf<Member>;
  using Binder = FormClass::BinderOf<typename form_class_detail::Member<decltype(Member)>::Value>;
  return {name, Accepts<Class>, [](const DescriptionProperty& p, TObject& object, Build& build) -> Step {
            return [&target = dynamic_cast<Class&>(object), event = Bound<Binder>(p, build.cls)(build.form)]() mutable {
              target.*Member = std::move(event);
            };
          }};
}

// A setting that is checked and then ignored: the window takes its look from
// the desktop, but a description may still say it.
template <class Class>
Setting Checked(std::string_view name, Step (*check)(const DescriptionProperty&, TObject&, Build&)) {
  return {name, Accepts<Class>, check};
}

const std::vector<Setting>& Settings() {
  static const std::vector<Setting> table = {
      // Every control, and the form, which is one too.
      Field<&TControl::Left, Integer>("Left"),
      Field<&TControl::Top, Integer>("Top"),
      Field<&TControl::Width, Size>("Width"),
      Field<&TControl::Height, Size>("Height"),
      Field<&TControl::Visible, Boolean>("Visible"),
      Field<&TControl::TabOrder, IntegerIn<0, 1000>>("TabOrder"),
      // The form.
      Field<&TForm::Caption, Text>("Caption"),
      Field<&TForm::Color, Colour>("Color"),
      Field<&TForm::PixelsPerInch, IntegerIn<1, 10000>>("PixelsPerInch"),
      Field<&TForm::TextHeight, IntegerIn<1, 1000>>("TextHeight"),
      {"Font.Color", Accepts<TForm>,
       [](const DescriptionProperty& p, TObject& o, Build&) -> Step {
         return [&f = dynamic_cast<TForm&>(o), v = Colour(p)] { f.Font.Color = v; };
       }},
      {"Font.Height", Accepts<TForm>,
       [](const DescriptionProperty& p, TObject& o, Build&) -> Step {
         return [&f = dynamic_cast<TForm&>(o), v = IntegerIn<-1000, 1000>(p)] { f.Font.Height = v; };
       }},
      {"Font.Name", Accepts<TForm>,
       [](const DescriptionProperty& p, TObject& o, Build&) -> Step {
         return [&f = dynamic_cast<TForm&>(o), v = Text(p)]() mutable { f.Font.Name = std::move(v); };
       }},
      Checked<TForm>("Font.Charset",
                     [](const DescriptionProperty& p, TObject&, Build&) -> Step {
                       ExpectKind(p, Kind::Identifier);
                       if (p.value.text != "DEFAULT_CHARSET")
                         Fail(p.value, "unknown character set '" + p.value.text + "'");
                       return [] {};
                     }),
      Checked<TForm>("Font.Style",
                     [](const DescriptionProperty& p, TObject&, Build&) -> Step {
                       ExpectKind(p, Kind::Set);
                       if (!p.value.items.empty()) Fail(p.value.items.front(), "expected an empty Font.Style");
                       return [] {};
                     }),
      Event<&TForm::OnOpenFiles>("OnOpenFiles"),
      {"Icon", Accepts<TForm>,
       [](const DescriptionProperty& p, TObject& o, Build& b) -> Step {
         return [&f = dynamic_cast<TForm&>(o), bitmap = Picture(p, b, 1)]() mutable {
           f.Icon.AdoptBitmap(std::move(bitmap));
         };
       }},
      // Picture controls.
      {"AutoSize", Accepts<TImage>,
       [](const DescriptionProperty& p, TObject& o, Build&) -> Step {
         return [&c = dynamic_cast<TImage&>(o), v = Boolean(p)] { c.SetAutoSize(v); };
       }},
      {"Picture", Accepts<TImage>,
       [](const DescriptionProperty& p, TObject& o, Build& b) -> Step {
         return [&c = dynamic_cast<TImage&>(o), bitmap = Picture(p, b, b.form.ScreenDetail())]() mutable {
           c.Picture.AdoptBitmap(std::move(bitmap));
         };
       }},
      Event<&TImage::OnMouseDown>("OnMouseDown"),
      Event<&TImage::OnKeyDown>("OnKeyDown"),
      // Combo boxes.
      Field<&TComboBox::Style, Style>("Style"),
      Field<&TComboBox::ItemHeight, IntegerIn<1, 1000>>("ItemHeight"),
      {"Items", Accepts<TComboBox>,
       [](const DescriptionProperty& p, TObject& o, Build& b) -> Step {
         std::vector<std::string> items = Strings(p);
         b.itemCount = items.size();
         return [&c = dynamic_cast<TComboBox&>(o), items = std::move(items)]() mutable { c.Items = std::move(items); };
       }},
      {"ItemIndex", Accepts<TComboBox>,
       [](const DescriptionProperty& p, TObject& o, Build& b) -> Step {
         b.itemIndex = &p.value;
         return [&c = dynamic_cast<TComboBox&>(o), v = IntegerIn<-1, INT32_MAX>(p)] { c.ItemIndex = v; };
       }},
      Event<&TComboBox::OnChange>("OnChange"),
      // Buttons.
      Field<&TButton::Caption, Text>("Caption"),
      Event<&TButton::OnClick>("OnClick"),
  };
  return table;
}

// Compiles every property of one object into steps.
void CompileProperties(const std::vector<DescriptionProperty>& properties, TObject& object,
                       const std::string& className, Build& build, std::vector<Step>& steps) {
  for (const DescriptionProperty& p : properties) {
    const Setting* found = nullptr;
    for (const Setting& s : Settings())
      if (s.name == p.name && s.accepts(object)) {
        found = &s;
        break;
      }
    if (!found) throw DescriptionError(p.line, p.column, "unknown property '" + p.name + "' of " + className);
    steps.push_back(found->compile(p, object, build));
  }
}

}  // namespace

void BuildForm(TForm& form, const DescriptionObject& root, const FormClass& cls) {
  auto at = [](const DescriptionObject& o, const std::string& what) {
    return DescriptionError(o.line, o.column, what);
  };
  if (root.className != cls.className)
    throw at(root, "expected an object of class " + cls.className + ", found " + root.className);

  std::vector<Step> steps;
  Build build{form, cls, {}};
  std::vector<std::unique_ptr<TControl>> made;
  std::vector<std::pair<const FormClass::ControlField*, TControl*>> fields;
  CompileProperties(root.properties, form, cls.className, build, steps);

  std::set<std::string, std::less<>> seen;
  for (const DescriptionObject& child : root.children) {
    const auto field = cls.controls.find(child.name);
    if (field == cls.controls.end()) throw at(child, "unknown control '" + child.name + "' of " + cls.className);
    if (child.className != field->second.className)
      throw at(child, "expected " + child.name + " to be a " + field->second.className + ", found " + child.className);
    if (!seen.insert(child.name).second) throw at(child, "control '" + child.name + "' is described twice");
    if (!child.children.empty()) throw at(child.children.front(), "a " + child.className + " holds no objects");

    std::unique_ptr<TControl> control = field->second.make();
    build.itemIndex = nullptr;
    build.itemCount = 0;
    CompileProperties(child.properties, *control, child.className, build, steps);
    if (build.itemIndex && build.itemIndex->integer >= static_cast<std::int64_t>(build.itemCount))
      Fail(*build.itemIndex, "expected ItemIndex below the " + std::to_string(build.itemCount) + " items");
    control->Name = child.name;
    fields.emplace_back(&field->second, control.get());
    made.push_back(std::move(control));
  }

  for (const auto& [name, field] : cls.controls)
    if (!seen.contains(name)) throw at(root, "control '" + name + "' of " + cls.className + " is not described");

  std::string name = root.name;
  form.ReserveControls(made.size());
  // The decodings are the steps' alone from here: each takes its picture
  // whole.
  build.decoded.clear();

  // Everything is checked and made; from here on nothing allocates, and so
  // nothing can fail.
  form.Name = std::move(name);
  for (auto& [field, control] : fields) field->store(form, control);
  for (auto& control : made) form.Adopt(std::move(control));
  for (Step& step : steps) step();
}

void LoadForm(TForm& form, std::string_view description, const FormClass& formClass) {
  BuildForm(form, ParseDescription(description), formClass);
}
