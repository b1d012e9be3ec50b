#pragma once

#include <string>

// |path| as the system's file calls take it at any length. Deep folders on
// a synchronised drive give paths of MAX_PATH characters or more. Unless
// the system has long paths turned on, such a path opens only when written
// out in full behind "\\?\" ("\\?\UNC\" for a share). A shorter path, or
// one already written that way, is given back unchanged.
std::wstring LongPath(const std::wstring& path);
