#pragma once

#include <memory>

#include "gui/form/Backend.h"

// The browser's back end: the form becomes the page, and the browser's
// event loop, which no program may hold, runs on after main returns.
std::unique_ptr<Backend> MakeWebBackend();
