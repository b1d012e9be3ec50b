#include "gui/win32/Controls.h"

#include <string>
#include <typeindex>
#include <unordered_map>

#include "gui/form/Button.h"
#include "gui/form/ComboBox.h"
#include "gui/form/Image.h"
#include "gui/win32/Dpi.h"
#include "gui/win32/ImageWindow.h"
#include "gui/win32/Text.h"

namespace {

constexpr int kOpenListHeight = 200;

// The wheel turns the size list only when the list has the keyboard or is
// open: passing over it on the way elsewhere changes nothing.
LRESULT CALLBACK ListWheel(HWND list, UINT message, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR) {
  if (message == WM_MOUSEWHEEL && GetFocus() != list && !SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) return 0;
  // Removed as the list ends, as the system asks of every subclass.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(list, ListWheel, id);
  return DefSubclassProc(list, message, w, l);
}

HWND MakeList(TComboBox& combo, const EventDelivery&, HWND parent, UINT dpi) {
  const DWORD kind = combo.Style == TComboBoxStyle::csDropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
  // The height given is the closed list's; the open list hangs below it.
  HWND list = CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | WS_TABSTOP | WS_VSCROLL | kind, Scaled(combo.Left, dpi),
                              Scaled(combo.Top, dpi), Scaled(combo.Width, dpi),
                              Scaled(combo.Height, dpi) + Scaled(kOpenListHeight, dpi), parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  if (!list) return nullptr;
  for (const std::string& item : combo.Items)
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(combo.ItemIndex), 0);
  SetWindowSubclass(list, ListWheel, 0, 0);
  return list;
}

// A pick in the size list: the entry chosen when the open list closes,
// even the one already shown, or a change in the closed list by keys or
// wheel. A pick by mouse is told twice, as the list closes and again once
// it has: the second, which changes nothing, is not a pick of its own.
void ListNotice(TComboBox& combo, HWND list, WORD code, const EventDelivery& deliver) {
  const bool dropped = SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != 0;
  const int chosen = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
  if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped && chosen != combo.ItemIndex)) {
    combo.ItemIndex = chosen;
    if (combo.OnChange) deliver([&combo] { combo.OnChange(&combo); });
  }
}

HWND MakeButton(TButton& button, const EventDelivery&, HWND parent, UINT dpi) {
  return CreateWindowExW(0, WC_BUTTONW, Wide(button.Caption).c_str(), WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON,
                         Scaled(button.Left, dpi), Scaled(button.Top, dpi), Scaled(button.Width, dpi),
                         Scaled(button.Height, dpi), parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void ButtonNotice(TButton& button, HWND, WORD code, const EventDelivery& deliver) {
  if (code == BN_CLICKED && button.OnClick) deliver([&button] { button.OnClick(&button); });
}

HWND MakeImage(TImage& image, const EventDelivery& deliver, HWND parent, UINT dpi) {
  return MakeImageWindow(image, deliver, parent, dpi);
}

// The table's entry for one control class.
template <class Control, HWND (*Make)(Control&, const EventDelivery&, HWND, UINT),
          void (*Notice)(Control&, HWND, WORD, const EventDelivery&)>
std::pair<const std::type_index, ControlKind> Entry(int below, long role) {
  ControlKind kind{[](TControl& control, const EventDelivery& deliver, HWND parent, UINT dpi) {
                     return Make(static_cast<Control&>(control), deliver, parent, dpi);
                   },
                   nullptr, below, role};
  if constexpr (Notice != nullptr)
    kind.notice = [](TControl& control, HWND window, WORD code, const EventDelivery& deliver) {
      Notice(static_cast<Control&>(control), window, code, deliver);
    };
  return {typeid(Control), kind};
}

}  // namespace

const ControlKind* KindOf(const TControl& control) {
  // A picture is a graphic to assistive technology, not a client area.
  static const std::unordered_map<std::type_index, ControlKind> kinds = {
      Entry<TImage, MakeImage, nullptr>(0, ROLE_SYSTEM_GRAPHIC),
      Entry<TComboBox, MakeList, ListNotice>(kOpenListHeight, 0),
      Entry<TButton, MakeButton, ButtonNotice>(0, 0),
  };
  const auto it = kinds.find(typeid(control));
  return it == kinds.end() ? nullptr : &it->second;
}
