#pragma once

#include <string>

class TForm;

// What the application object needs of a windowing system. The Qt back end
// is the real one; tests may drive forms without any.
class Backend {
 public:
  virtual ~Backend() = default;
  // Connects to the display; throws Exception when there is none.
  virtual void Initialize() = 0;
  // Shows |mainForm| and runs the event loop until it is closed.
  virtual void Run(TForm& mainForm) = 0;
  // Shows an error box with |message|.
  virtual void ShowError(const std::string& message) = 0;
};
