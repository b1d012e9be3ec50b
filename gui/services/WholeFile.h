#pragma once

#include <string>

// Every byte of the file at |path|, read in one go; none when it cannot be
// opened or read. Plain C files, not streams: the web build then carries
// no stream library at all.
std::string WholeFile(const std::string& path);
