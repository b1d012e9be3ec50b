#include "gui/form/Application.h"

#include "gui/form/Format.h"
#include "gui/form/Texts.h"

TApplication* Application = nullptr;

// TRANSLATORS: the program's name, as the title of its error boxes.
const char* ErrorBoxTitle() { return _("pintu"); }

TApplication::TApplication(std::unique_ptr<Backend> backend, std::function<void(const std::string& line)> sayOnTerminal)
    : backend_(std::move(backend)), sayOnTerminal_(std::move(sayOnTerminal)) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  if (!backend_) return;
  backend_->Initialize();
  SetScreenDetail(backend_->ScreenDetail());
}

void TApplication::Run() {
  if (backend_ && MainForm())
    backend_->Run(*MainForm(), [this](const std::function<void()>& handler) { Deliver(handler); });
}

void TApplication::Deliver(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    HandleException();
  }
}

void TApplication::ShowException(const Exception& e) {
  const std::string message = e.Message().empty() ? _("an unexpected error occurred") : e.Message();
  // Also on the terminal, where a box may go unseen (or there is no display).
  if (sayOnTerminal_) sayOnTerminal_("pintu: " + message + "\n");
  if (backend_) backend_->ShowError(message);
}

void TApplication::HandleException() {
  try {
    throw;
  } catch (const Exception& e) {
    ShowException(e);
  } catch (const std::exception& e) {
    // Not one of ours, so never meant for the player; its words help
    // whoever reads the report.
    // TRANSLATORS: %s is the program's own, untranslated report.
    ShowException(Exception(Format(_("an unexpected error occurred: %s"), {e.what()})));
  } catch (...) {
    ShowException(Exception(""));  // nothing more is known, which ShowException says
  }
}
