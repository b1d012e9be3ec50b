// The screen's detail rule alone, built into a module of its own that the
// page carries: the page picks the puzzle's picture for the board's detail
// before the program is here, by the program's own rule, compiled from the
// same source.

#include <emscripten/emscripten.h>

#include "gui/services/ScreenDetail.h"

extern "C" EMSCRIPTEN_KEEPALIVE int pintu_detail_for_ratio(double ratio) { return DetailForRatio(ratio); }
