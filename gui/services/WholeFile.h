#pragma once

#include <string>

// Every byte of the file at |path|; none when it cannot be opened or read
// whole (a folder, say), or holds more than a gigabyte. Plain C files, not
// streams: the web build then carries no stream library at all.
std::string WholeFile(const std::string& path);
