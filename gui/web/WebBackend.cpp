#include "gui/web/WebBackend.h"

#include <emscripten.h>

#include "gui/form/Application.h"
#include "gui/form/Texts.h"
#include "gui/services/ScreenDetail.h"
#include "gui/web/Browser.h"
#include "gui/web/FormPage.h"

namespace {

class WebBackend : public Backend {
 public:
  void Initialize() override {}

  int ScreenDetail() const override { return DetailForRatio(pintu_web_device_ratio()); }

  void Run(TForm& mainForm, const EventDelivery& deliver) override {
    caption_ = mainForm.Caption;
    page_ = std::make_unique<FormPage>(mainForm, deliver);
    // main must not return, or the application and its form would end:
    // its frame is left as it is, and the page's events call in from now
    // on.
    emscripten_exit_with_live_runtime();
  }

  void ShowError(const std::string& message) override {
    // TRANSLATORS: the button that closes an error box on the web page.
    // The dialog is part of the page, which is titled with the window's
    // caption; before there is a page, it is titled as an error box.
    pintu_web_show_error(caption_.empty() ? ErrorBoxTitle() : caption_.c_str(), message.c_str(), _("OK"));
  }

 private:
  std::string caption_;
  std::unique_ptr<FormPage> page_;
};

}  // namespace

std::unique_ptr<Backend> MakeWebBackend() { return std::make_unique<WebBackend>(); }
