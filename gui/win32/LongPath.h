#pragma once

#include <string>

// |path| as the system's file calls take it at any length. A path of
// MAX_PATH characters or more, as deep folders on a synchronised drive
// give, opens only when written out in full behind "\\?\" ("\\?\UNC\" for
// a share), unless the system has long paths turned on; a shorter one, or
// one already so written, is given back unchanged.
std::wstring LongPath(const std::wstring& path);
