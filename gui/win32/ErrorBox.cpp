#include "gui/win32/ErrorBox.h"

#include "gui/form/Application.h"
#include "gui/win32/FormWindow.h"
#include "gui/win32/Text.h"
#include "gui/win32/Windows.h"

void ShowErrorBox(const std::string& message) {
  MessageBoxW(FormWindow(), Wide(message).c_str(), Wide(ErrorBoxTitle()).c_str(), MB_OK | MB_ICONERROR);
}
