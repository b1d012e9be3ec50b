#include "gui/win32/Win32Backend.h"

#include "gui/form/Form.h"
#include "gui/form/Texts.h"
#include "gui/raster/Exception.h"
#include "gui/services/ScreenDetail.h"
#include "gui/win32/Dpi.h"
#include "gui/win32/ErrorBox.h"
#include "gui/win32/FormWindow.h"
#include "gui/win32/Windows.h"

namespace {

class Win32Backend : public Backend {
 public:
  ~Win32Backend() override {
    if (com_) CoUninitialize();
  }

  void Initialize() override {
    // The open dialog is a COM object, living on this thread.
    com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    // TRANSLATORS: "pintu" is the program's name; keep "version 1607" as
    // Windows writes it.
    if (!HasScreenScales()) throw Exception(_("pintu needs Windows 10, version 1607 or later"));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    if (!InitCommonControlsEx(&controls)) throw Exception(_("cannot start the system's controls"));
  }

  // Before the window exists, the system's scale is the best guess; the
  // window then takes its own screen's, and follows it.
  int ScreenDetail() const override { return DetailForRatio(SystemDpi() / 96.0); }

  void Run(TForm& mainForm, const EventDelivery& deliver) override {
    HWND window = MakeFormWindow(mainForm, deliver);
    if (!window) throw Exception(_("cannot make the game's window"));
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (FormMessage(window, message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  void ShowError(const std::string& message) override { ShowErrorBox(message); }

 private:
  bool com_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeWin32Backend() { return std::make_unique<Win32Backend>(); }
