#pragma once

#include <string>

// An error box with |message| as plain text, owned by the game's window
// when there is one.
void ShowErrorBox(const std::string& message);
