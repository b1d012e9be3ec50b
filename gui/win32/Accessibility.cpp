#include "gui/win32/Accessibility.h"

#include "gui/win32/Text.h"

namespace {

const MSAAPROPID kName = PROPID_ACC_NAME, kRole = PROPID_ACC_ROLE, kDescription = PROPID_ACC_DESCRIPTION;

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
  if (role != 0) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = role;
    annotated |=
        SUCCEEDED(services_->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kRole, value));
  }
  if (control.AccessibleDescription) described_.push_back({&control, window, {}});
  if (annotated || control.AccessibleDescription) annotated_.push_back(window);
}

void AccessibleControls::Describe() {
  if (!services_) return;
  for (Described& described : described_) {
    std::string now = described.control->AccessibleDescription();
    if (now == described.said) continue;
    services_->SetHwndPropStr(described.window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kDescription,
                              Wide(now).c_str());
    described.said = std::move(now);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, described.window, OBJID_CLIENT, CHILDID_SELF);
  }
}

void AccessibleControls::Forget() {
  if (!services_) return;
  const MSAAPROPID all[] = {kName, kRole, kDescription};
  for (HWND window : annotated_)
    services_->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, all, 3);
  annotated_.clear();
  described_.clear();
}
