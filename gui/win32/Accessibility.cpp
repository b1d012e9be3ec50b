#include "gui/win32/Accessibility.h"

#include <iterator>

#include "gui/win32/Text.h"

namespace {

const MSAAPROPID kName = PROPID_ACC_NAME, kRole = PROPID_ACC_ROLE, kDescription = PROPID_ACC_DESCRIPTION;
// UI Automation's LiveSetting property, which the annotation service takes
// as it takes the older properties; our headers lack its name.
const MSAAPROPID kLiveSetting = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long kPolite = 1;  // said when the reader is done with what it says now

VARIANT Number(long value) {
  VARIANT number;
  VariantInit(&number);
  number.vt = VT_I4;
  number.lVal = value;
  return number;
}

}  // namespace

AccessibleControls::AccessibleControls(IAccPropServices* services) : services_(services) {
  if (services_) {
    services_->AddRef();
    return;
  }
  // Without the service, the controls keep what the system says of them.
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              reinterpret_cast<void**>(&services_))))
    services_ = nullptr;
}

AccessibleControls::~AccessibleControls() {
  Forget();
  if (services_) services_->Release();
}

void AccessibleControls::Watch(const TControl& control, HWND window, long role) {
  if (!services_) return;
  bool annotated = false;
  if (!control.AccessibleName.empty())
    annotated |= SUCCEEDED(services_->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kName,
                                                     Wide(control.AccessibleName).c_str()));
  if (role != 0)
    annotated |=
        SUCCEEDED(services_->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kRole, Number(role)));
  // A description that follows the game is a live region: a screen reader
  // says each change of it (a move), as it does not a description's.
  if (control.AccessibleDescription)
    services_->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSetting, Number(kPolite));
  described_.Watch(control, window);
  if (annotated || control.AccessibleDescription) annotated_.push_back(window);
}

void AccessibleControls::Describe() {
  if (!services_) return;
  described_.Tell([this](HWND window, const std::string& now) {
    services_->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kDescription, Wide(now).c_str());
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
    // The first description is the one the window opens with: said when
    // the reader comes to the control, not as news.
    if (told_.insert(window).second) return;
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window, OBJID_CLIENT, CHILDID_SELF);
  });
}

void AccessibleControls::Forget() {
  if (!services_) return;
  const MSAAPROPID all[] = {kName, kRole, kDescription, kLiveSetting};
  for (HWND window : annotated_)
    services_->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, all, std::size(all));
  annotated_.clear();
  described_.Clear();
  told_.clear();
}
