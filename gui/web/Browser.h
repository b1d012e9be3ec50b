#pragma once

#include <cstdint>

// What C++ asks of the browser; each is a few lines of Browser.js that
// hand the call to the page's glue (page/page.js). Controls are known by
// the number the page gave them; texts are UTF-8.
extern "C" {

// Writes the languages the player's browser prefers at |out|, best first,
// as language tags separated by newlines. It writes at most |size| bytes,
// the terminating NUL among them, and returns the length of them all.
int pintu_web_preferred_languages(char* out, int size);
// Tells the page its texts are in the language |tag| ("zh-TW"), so screen
// readers speak them and the browser picks fonts for it. |summary| says
// what the game is, in that language, for search engines.
void pintu_web_use_language(const char* tag, const char* summary);

// The device pixels to a CSS pixel where the form is shown, browser zoom
// included.
double pintu_web_device_ratio();

// The form: its title, size in CSS pixels, colours and font as CSS values.
void pintu_web_begin_form(const char* title, int width, int height, const char* background, const char* text,
                          const char* font);
// A control, placed in the form in Tab order.
void pintu_web_add_canvas(int id, const char* name, int left, int top, int width, int height, bool visible,
                          bool takesKeys, const char* label);
void pintu_web_add_select(int id, const char* name, int left, int top, int width, int height, bool visible,
                          const char* items, int itemIndex, const char* label);
void pintu_web_add_button(int id, const char* name, int left, int top, int width, int height, bool visible,
                          const char* caption);
// The form is built: the page starts following the screen and taking
// pictures (when |takesFiles|, of the |accept| kinds, comma-separated,
// through a control beside the form named |openLabel|).
void pintu_web_end_form(bool takesFiles, const char* accept, const char* openLabel);

void pintu_web_resize_control(int id, int width, int height);
// Puts |width| x |height| pixels of red, green, blue and alpha bytes at
// |rgba| on control |id|'s canvas at device pixel (|x|, |y|).
void pintu_web_put_pixels(int id, const std::uint8_t* rgba, int x, int y, int width, int height);
// Makes |width| x |height| device pixels of control |id|'s canvas at
// (|x|, |y|) clear, so that what lies behind the canvas shows.
void pintu_web_clear_pixels(int id, int x, int y, int width, int height);
// The control's description for assistive technology; |notice| says it
// aloud, politely, as a change.
void pintu_web_describe(int id, const char* description, bool notice);
void pintu_web_focus(int id);
void pintu_web_choose_files();
// A modal dialog titled |title| saying |message|, closed by a button
// named |close|.
void pintu_web_show_error(const char* title, const char* message, const char* close);
}
