#pragma once

#include "gui/services/Input.h"

// The keys held at the message being handled, as the thread's key state
// says.
HeldKeys HeldKeysOf();
