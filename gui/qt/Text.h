#pragma once

#include <QString>
#include <string>

// Our strings are UTF-8.
inline QString Text(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
