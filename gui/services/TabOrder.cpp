#include "gui/services/TabOrder.h"

#include <algorithm>
#include <climits>

std::vector<TControl*> InTabOrder(const TForm& form) {
  std::vector<TControl*> order;
  for (const auto& control : form.Controls()) order.push_back(control.get());
  const auto place = [](const TControl* c) { return TakesTab(*c) ? c->TabOrder : INT_MAX; };
  std::stable_sort(order.begin(), order.end(),
                   [&](const TControl* a, const TControl* b) { return place(a) < place(b); });
  return order;
}
