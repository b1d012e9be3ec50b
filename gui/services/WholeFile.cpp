#include "gui/services/WholeFile.h"

#include <cstdio>
#include <memory>

namespace {

constexpr long kMost = 1L << 30;  // more is no file of ours: a device without end, say

// The size |file| says it has, when that is one: a folder's or /proc's is not.
std::size_t StatedSize(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long size = std::ftell(file);
  std::rewind(file);
  return size > 0 && size < kMost ? static_cast<std::size_t>(size) : 0;
}

}  // namespace

std::string WholeFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return {};
  // Room for the stated size and a byte more, so that a true size is read
  // in one go and its end seen at once; more room only while reads fill it.
  std::string bytes(StatedSize(file.get()) + 1, '\0');
  std::size_t have = 0;
  while ((have += std::fread(bytes.data() + have, 1, bytes.size() - have, file.get())) == bytes.size()) {
    if (bytes.size() >= static_cast<std::size_t>(kMost)) return {};
    bytes.resize(2 * bytes.size() + (1 << 16));
  }
  if (std::ferror(file.get())) return {};
  bytes.resize(have);
  bytes.shrink_to_fit();
  return bytes;
}
