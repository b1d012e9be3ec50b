/*
 * Passes start-up and the main form to an optional backend, and turns what handlers throw into
 * error messages. Without a backend, Run does nothing and errors go to stderr alone.
 */
#include "gui/Application.h"

#include <cstdio>

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  if (backend_) backend_->Initialize();
}

void TApplication::Run() {
  // Handlers that the backend runs through this callback cannot throw into it.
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
  // Also on the terminal, where a box may go unseen (or there is no display).
  std::fprintf(stderr, "pintu: %s\n", e.Message().empty() ? "an unknown error occurred" : e.Message().c_str());
  if (backend_) backend_->ShowError(e.Message());
}

void TApplication::HandleException() {
  try {
    // Rethrows the exception in flight to sort it by type; outside a catch block this ends the
    // program.
    throw;
  } catch (const Exception& e) {
    ShowException(e);
  } catch (const std::exception& e) {
    ShowException(Exception(e.what()));
  } catch (...) {
    ShowException(Exception("an unexpected error occurred"));
  }
}
