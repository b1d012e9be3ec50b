/*
 * Gives a form its starting detail and raises it, along with its controls' pictures, for finer
 * screens.
 */
#include "gui/form/Form.h"

#include <algorithm>

TForm::TForm(TComponent* Owner) : screenDetail_(Owner ? Owner->ScreenDetail() : 1) {}

TForm::~TForm() = default;

namespace {

// The detail pictures holding |held| take for a screen of |screen|.
int RaisedDetail(int held, int screen) {
  if (screen <= held) return held;
  // Rounds up to a multiple of |held|: 2 held on a screen of 3 gives (3 + 2 - 1) / 2 * 2 = 4.
  const int raised = (screen + held - 1) / held * held;
  return raised <= TBitmap::kMaxDetail ? raised : held;
}

}  // namespace

void TForm::SetScreenDetail(int detail) {
  const int raised = RaisedDetail(screenDetail_, std::clamp(detail, 1, TBitmap::kMaxDetail));
  if (raised == screenDetail_) return;
  for (const auto& control : controls_) control->UseScreenDetail(raised);
  screenDetail_ = raised;
}
