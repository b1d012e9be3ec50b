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
  described_.Follow(control, window);
  if (annotated || control.AccessibleDescription) annotated_.push_back(window);
}

void AccessibleControls::Describe() {
  if (!services_) return;
  described_.Tell([this](HWND window, const std::string& now) {
    services_->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kDescription, Wide(now).c_str());
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  });
}

void AccessibleControls::Forget() {
  if (!services_) return;
  const MSAAPROPID all[] = {kName, kRole, kDescription};
  for (HWND window : annotated_)
    services_->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, all, 3);
  annotated_.clear();
  described_.Clear();
}
