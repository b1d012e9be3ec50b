#include "gui/web/FormPage.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

#include "gui/form/Button.h"
#include "gui/form/ComboBox.h"
#include "gui/form/Image.h"
#include "gui/form/Texts.h"
#include "gui/services/ScreenDetail.h"
#include "gui/services/TabOrder.h"
#include "gui/web/Browser.h"
#include "gui/web/Keys.h"
#include "gui/web/PageStyle.h"

namespace {

FormPage* g_current = nullptr;

// |items| one a line, as page.js splits a list.
std::string JoinedLines(const std::vector<std::string>& items) {
  std::string all;
  for (const std::string& item : items) all += (all.empty() ? "" : "\n") + item;
  return all;
}

}  // namespace

FormPage* FormPage::Current() { return g_current; }

FormPage::FormPage(TForm& form, const EventDelivery& deliver)
    : form_(form), deliver_(DeliverThen(deliver, [this] { AfterEvent(); })) {
  pintu_web_begin_form(form.Caption.c_str(), form.Width, form.Height, CssColour(form.Color).c_str(),
                       CssColour(form.Font.Color).c_str(), CssFont(form.Font).c_str());
  // The page's order is the Tab order, which the browser then follows.
  for (TControl* control : InTabOrder(form)) {
    const int id = static_cast<int>(controls_.size());
    controls_.push_back(control);
    AddControl(id, *control);
  }
  g_current = this;
  std::string accept;
  if (form.OnOpenFiles && form.OpenDialog.Patterns)
    for (const std::string& pattern : form.OpenDialog.Patterns())
      if (pattern.starts_with("*.")) accept += (accept.empty() ? "" : ",") + pattern.substr(1);
  // TRANSLATORS: the web page's button beside the board, which opens the
  // browser's file chooser; the ellipsis says that a choice follows.
  pintu_web_end_form(static_cast<bool>(form.OnOpenFiles), accept.c_str(), _("Open a picture…"));
  AfterEvent();
}

FormPage::~FormPage() {
  if (g_current == this) g_current = nullptr;
}

void FormPage::AddControl(int id, TControl& control) {
  const char* name = control.Name.c_str();
  if (auto* image = dynamic_cast<TImage*>(&control)) {
    canvases_[id] = std::make_unique<ImageCanvas>(id, *image, deliver_);
    pintu_web_add_canvas(id, name, control.Left, control.Top, control.Width, control.Height, control.Visible,
                         static_cast<bool>(image->OnKeyDown), control.AccessibleName.c_str());
  } else if (auto* combo = dynamic_cast<TComboBox*>(&control)) {
    pintu_web_add_select(id, name, control.Left, control.Top, control.Width, control.Height, control.Visible,
                         JoinedLines(combo->Items).c_str(), combo->ItemIndex, control.AccessibleName.c_str());
  } else if (auto* button = dynamic_cast<TButton*>(&control)) {
    pintu_web_add_button(id, name, control.Left, control.Top, control.Width, control.Height, control.Visible,
                         button->Caption.c_str());
  } else {
    std::fprintf(stderr, "pintu: a %s has no element on the page\n", typeid(control).name());
    return;
  }
  descriptions_.Watch(control, id);
}

void FormPage::AfterEvent() {
  for (auto& [id, canvas] : canvases_) canvas->Paint();
  descriptions_.Tell(
      [this](int id, const std::string& description) { pintu_web_describe(id, description.c_str(), described_); });
  described_ = true;
}

void FormPage::UseRatio(double ratio) {
  const int detail = DetailForRatio(ratio);
  deliver_([this, detail] { form_.SetScreenDetail(detail); });
}

void FormPage::UseDeviceSize(int id, int width, int height, double ratio) {
  // Through the delivery like any event, so that the paint after it runs
  // there too, and a picture that cannot be scaled is shown as an error.
  if (const auto it = canvases_.find(id); it != canvases_.end())
    deliver_([canvas = it->second.get(), width, height, ratio] { canvas->UseDeviceSize(width, height, ratio); });
}

void FormPage::Press(int id, int button, int buttons, int keys, int x, int y) {
  if (const auto it = canvases_.find(id); it != canvases_.end()) it->second->Press(button, buttons, keys, x, y);
}

bool FormPage::Key(int id, std::uint16_t key, int keys) {
  const auto it = canvases_.find(id);
  return it != canvases_.end() && it->second->Key(key, keys);
}

void FormPage::Pick(int id, int index) {
  if (id < 0 || id >= static_cast<int>(controls_.size())) return;
  auto* combo = dynamic_cast<TComboBox*>(controls_[std::size_t(id)]);
  if (!combo || index < 0 || index >= static_cast<int>(combo->Items.size())) return;
  combo->ItemIndex = index;
  if (combo->OnChange) deliver_([combo] { combo->OnChange(combo); });
}

void FormPage::Click(int id) {
  if (id < 0 || id >= static_cast<int>(controls_.size())) return;
  auto* button = dynamic_cast<TButton*>(controls_[std::size_t(id)]);
  if (button && button->OnClick) deliver_([button] { button->OnClick(button); });
}

bool FormPage::ShortCut(char letter, int keys) {
  if (!IsShortCutPress(HeldKeysOf(keys))) return false;
  const auto it = std::find_if(form_.ShortCuts.begin(), form_.ShortCuts.end(),
                               [letter](const TFormShortCut& s) { return s.Key == letter; });
  // A page cannot close its tab; closing is the browser's own key.
  if (it == form_.ShortCuts.end() || it->Action != TFormCommand::ChooseFiles || !form_.OnOpenFiles) return false;
  pintu_web_choose_files();
  return true;
}

void FormPage::OpenFiles(const std::vector<std::string>& names) {
  deliver_([this, &names] { form_.OpenFiles(names); });
}

int FormPage::PictureSide() const {
  int widest = 0;
  for (const TControl* control : controls_)
    if (dynamic_cast<const TImage*>(control)) widest = std::max(widest, control->Width);
  return widest * form_.ScreenDetail();
}
