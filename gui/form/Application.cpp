#include "gui/form/Application.h"

#include <cstdio>

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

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
  const std::string message = e.Message().empty() ? "an unexpected error occurred" : e.Message();
  // Also on the terminal, where a box may go unseen (or there is no display).
  std::fprintf(stderr, "pintu: %s\n", message.c_str());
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
    ShowException(Exception(std::string("an unexpected error occurred: ") + e.what()));
  } catch (...) {
    ShowException(Exception("an unexpected error occurred"));
  }
}
