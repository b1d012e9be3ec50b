#include "gui/win32/ShortCuts.h"

#include "gui/win32/FormState.h"
#include "gui/win32/Keys.h"
#include "gui/win32/OpenDialog.h"

bool FormShortCut(HWND window, const MSG& message) {
  if (message.message != WM_KEYDOWN || !IsShortCutPress(HeldKeysOf())) return false;
  FormState* state = StateOf(window);
  if (!state) return false;
  for (const TFormShortCut& shortCut : state->form.ShortCuts) {
    if (message.wParam != static_cast<WPARAM>(shortCut.Key)) continue;
    switch (shortCut.Action) {
      case TFormCommand::Close: PostMessageW(window, WM_CLOSE, 0, 0); break;
      case TFormCommand::ChooseFiles: {
        TForm& form = state->form;
        state->deliver([&form, window] { ChooseFiles(form, window); });
        break;
      }
    }
    return true;
  }
  return false;
}
