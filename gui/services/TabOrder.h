#pragma once

#include <vector>

#include "gui/form/Form.h"

// The form's controls in the order Tab reaches them: those with a TabOrder
// by it (ties as the description lists them), then those without one, as
// listed.
std::vector<TControl*> InTabOrder(const TForm& form);
