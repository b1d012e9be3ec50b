#pragma once

#include <functional>
#include <string>
#include <utility>

class TForm;

// Runs one event's handler for the back end. The application object hands
// this over, so that a failing handler is shown and the event loop goes on.
using EventDelivery = std::function<void(const std::function<void()>& handler)>;

// A delivery that runs each handler through |deliver|, then |after|,
// through |deliver| too: what must follow every event, such as the
// descriptions a screen reader hears, which the game's code works out.
inline EventDelivery DeliverThen(EventDelivery deliver, std::function<void()> after) {
  return [deliver = std::move(deliver), after = std::move(after)](const std::function<void()>& handler) {
    deliver(handler);
    deliver(after);
  };
}

// What the application object needs of a windowing system. Each front end
// gives one (Qt's, the Windows API's, the browser's), made by MakeBackend;
// gui/services/Platform.h lists the rest a front end provides. Tests may
// drive forms without any.
class Backend {
 public:
  virtual ~Backend() = default;
  // Connects to the display; throws Exception when there is none.
  virtual void Initialize() = 0;
  // The detail of the screen a new window most likely opens on, once
  // connected; the window follows its real screen once shown.
  virtual int ScreenDetail() const { return 1; }
  // Shows |mainForm| and runs the event loop until it is closed, passing
  // every event's handler through |deliver|.
  virtual void Run(TForm& mainForm, const EventDelivery& deliver) = 0;
  // Shows an error box with |message|, titled ErrorBoxTitle() (Application.h).
  virtual void ShowError(const std::string& message) = 0;
};
