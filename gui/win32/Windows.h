#pragma once

// The Windows API's headers, after ours: they define macros named as some
// of our own (RGB, VK_LEFT, ...), which must not rewrite our declarations.
#include "gui/form/Image.h"
#include "gui/raster/Color.h"
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <wincodec.h>
// clang-format on
