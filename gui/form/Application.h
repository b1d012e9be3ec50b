#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/form/Backend.h"
#include "gui/form/Component.h"
#include "gui/form/Form.h"
#include "gui/raster/Exception.h"

// The application object: creates the forms, runs the event loop and shows
// failures. Its screen detail is the back end's guess at the detail of the
// screen a new window opens on. The forms it creates start at that detail.
class TApplication : public TComponent {
 public:
  // |sayOnTerminal| writes a line to the terminal as the platform's terminal
  // reads it; a failure is shown there too, where a box may go unseen.
  // Without it (a test's forms) a failure is only shown by the back end.
  explicit TApplication(std::unique_ptr<Backend> backend,
                        std::function<void(const std::string& line)> sayOnTerminal = nullptr);
  ~TApplication() override;

  void Initialize();

  // Creates a form, owned by this object; the first one created becomes the
  // main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>(this);
    reference = form.get();
    forms_.push_back(std::move(form));
  }
  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Runs the event loop until the main form is closed.
  void Run();

  // Shows the error box with the exception's message.
  void ShowException(const Exception& e);
  // Shows the exception in flight; for use inside a catch block. Event
  // handlers are run through this, so the loop survives a failing handler.
  void HandleException();

  // Runs |handler| and shows anything it throws.
  void Deliver(const std::function<void()>& handler);

 private:
  std::unique_ptr<Backend> backend_;
  std::function<void(const std::string& line)> sayOnTerminal_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object of a run, set up by the program's entry.
extern TApplication* Application;

// The title of every error box: the program's name, in the player's language.
const char* ErrorBoxTitle();
