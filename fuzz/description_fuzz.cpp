// Any text given as the window's description ends in a built window or in
// the reader's own exception. A window that is built is then played a
// little, fresh each time, whatever odd sizes and pictures it was given.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gui/form/Description.h"
#include "window/Source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    TForm1 form(nullptr, text);
    form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, 0, 130, 50);
    form.Button1Click(form.Button1);
    form.ComboBox1->ItemIndex = 6;
    form.ComboBox1Change(form.ComboBox1);
    form.Image1MouseDown(form.Image1, TMouseButton::mbRight, 0, 340, 300);
  } catch (const DescriptionError&) {
  }
  return 0;
}
