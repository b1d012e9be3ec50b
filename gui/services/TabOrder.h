#pragma once

#include <vector>

#include "gui/form/Form.h"

// Whether Tab reaches |control|: it has a TabOrder.
inline bool TakesTab(const TControl& control) { return control.TabOrder >= 0; }

// The form's controls in the order Tab reaches them: those it reaches by
// their TabOrder (ties as the description lists them), then the others, as
// listed.
std::vector<TControl*> InTabOrder(const TForm& form);
