#include "gui/form/Form.h"

#include <algorithm>

TForm::TForm(TComponent* Owner) : screenDetail_(Owner ? Owner->ScreenDetail() : 1) {}

TForm::~TForm() = default;

void TForm::SetScreenDetail(int detail) {
  detail = std::clamp(detail, 1, TBitmap::kMaxDetail);
  if (detail == screenDetail_) return;
  screenDetail_ = detail;
  for (const auto& control : controls_) control->UseScreenDetail(detail);
}
