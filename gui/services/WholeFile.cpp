#include "gui/services/WholeFile.h"

#include <cstdio>
#include <memory>

std::string WholeFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return {};
  // Read into the string itself, as much at a time as it has room for: a
  // file's stated size may be wrong (a folder's, a system file's).
  std::string bytes;
  std::size_t got = 0;
  do {
    const std::size_t had = bytes.size();
    bytes.resize(had < (1 << 20) ? (1 << 20) : 2 * had);
    got = std::fread(bytes.data() + had, 1, bytes.size() - had, file.get());
    bytes.resize(had + got);
  } while (got > 0);
  if (std::ferror(file.get())) return {};
  return bytes;
}
