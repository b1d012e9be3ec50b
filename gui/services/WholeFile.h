#pragma once

#include <string>

// Every byte of the file at |path|. It gives nothing when the file cannot
// be opened or read whole (a folder, say), or holds more than a gigabyte.
// It uses plain C files, not streams, so the web build carries no stream
// library at all.
std::string WholeFile(const std::string& path);
