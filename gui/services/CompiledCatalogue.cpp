#include "gui/services/CompiledCatalogue.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t kMagic = 0x950412de;

// Reads the catalogue's 32-bit words in the byte order its magic number
// shows.
class Words {
 public:
  explicit Words(std::string_view bytes) : bytes_(bytes) {}

  bool Begin() {
    if (bytes_.size() < 28) return false;
    swapped_ = Raw(0) != kMagic;
    return Raw(0) == kMagic;
  }
  std::optional<std::uint32_t> At(std::uint64_t offset) const {
    if (offset + 4 > bytes_.size()) return std::nullopt;
    return Raw(static_cast<std::size_t>(offset));
  }
  // The string whose length and offset stand at |entry| of a table; it must
  // end in a NUL inside the catalogue.
  std::optional<std::string_view> String(std::uint64_t entry) const {
    const std::optional<std::uint32_t> length = At(entry), offset = At(entry + 4);
    if (!length || !offset || std::uint64_t{*offset} + *length >= bytes_.size() || bytes_[*offset + *length] != '\0')
      return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::uint32_t Raw(std::size_t offset) const {
    std::uint32_t word;
    std::memcpy(&word, bytes_.data() + offset, 4);
    return swapped_ ? __builtin_bswap32(word) : word;
  }
  std::string_view bytes_;
  bool swapped_ = false;
};

}  // namespace

std::unique_ptr<CompiledCatalogue> CompiledCatalogue::Read(std::string_view bytes) {
  std::unique_ptr<CompiledCatalogue> catalogue(new CompiledCatalogue);
  catalogue->bytes_ = bytes;
  Words words(catalogue->bytes_);
  if (!words.Begin()) return nullptr;
  const std::optional<std::uint32_t> revision = words.At(4), count = words.At(8), originals = words.At(12),
                                     translations = words.At(16);
  if (!revision || (*revision >> 16) > 1 || !count || !originals || !translations) return nullptr;
  for (std::uint64_t i = 0; i < *count; ++i) {
    const std::optional<std::string_view> original = words.String(*originals + 8 * i);
    const std::optional<std::string_view> translation = words.String(*translations + 8 * i);
    if (!original || !translation) return nullptr;
    // A plural message is keyed by its singular alone.
    const std::string_view key = original->substr(0, original->find('\0'));
    if (key.empty()) {
      if (std::optional<PluralRule> rule = PluralRule::FromHeader(*translation)) catalogue->plural_ = *rule;
      continue;
    }
    catalogue->translations_.emplace(key, *translation);
  }
  return catalogue;
}

std::optional<std::string_view> CompiledCatalogue::Forms(const char* text) const {
  const auto found = translations_.find(text);
  if (found == translations_.end()) return std::nullopt;
  return found->second;
}

const char* CompiledCatalogue::Find(const char* text) const {
  const std::optional<std::string_view> forms = Forms(text);
  return forms && !forms->empty() ? forms->data() : text;
}

const char* CompiledCatalogue::FindPlural(const char* one, const char* many, unsigned long n) const {
  const std::optional<std::string_view> forms = Forms(one);
  if (!forms || forms->empty()) return n == 1 ? one : many;
  // As gettext: a form the rule has no room for is the first, and so is
  // one the translation lacks. The forms are separated by NULs, and the
  // last ends in one.
  unsigned long index = plural_.FormFor(n);
  if (index >= static_cast<unsigned long>(plural_.Forms())) index = 0;
  std::string_view form = *forms;
  for (; index > 0; --index) {
    const std::size_t end = form.find('\0');
    if (end == std::string_view::npos) return forms->data();
    form.remove_prefix(end + 1);
  }
  return form.data();
}
