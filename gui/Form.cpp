/*
 * Defines TForm's constructor, which ignores its owner argument, and its destructor.
 */
#include "gui/Form.h"

TForm::TForm(TComponent*) {}

TForm::~TForm() = default;
