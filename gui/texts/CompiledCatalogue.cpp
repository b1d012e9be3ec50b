#include "gui/texts/CompiledCatalogue.h"

#include <cstdint>

#include "gui/raster/ByteReader.h"

namespace {

constexpr std::uint32_t kMagic = 0x950412de;

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The order in which a catalogue's magic number reads as itself; one of
// neither is refused as it is read.
ByteOrder OrderOf(std::string_view bytes) {
  const std::optional<std::uint32_t> magic = ByteReader(AsBytes(bytes), ByteOrder::kLittleEndian).U32();
  return magic == kMagic ? ByteOrder::kLittleEndian : ByteOrder::kBigEndian;
}

// Reads the catalogue's 32-bit words in the byte order its magic number
// shows, and the strings its tables point at.
class Words {
 public:
  explicit Words(std::string_view bytes) : bytes_(bytes), read_(AsBytes(bytes), OrderOf(bytes)) {}

  // Whether the bytes start as a catalogue does: a header of seven words,
  // the magic number first.
  bool HoldCatalogue() const { return bytes_.size() >= 28 && At(0) == kMagic; }
  std::optional<std::uint32_t> At(std::uint64_t offset) const { return read_.At(offset).U32(); }
  // The string whose length and offset stand at |entry| of a table; it must
  // end in a NUL inside the catalogue.
  std::optional<std::string_view> String(std::uint64_t entry) const {
    const std::optional<std::uint32_t> length = At(entry), offset = At(entry + 4);
    if (!length || !offset || std::uint64_t{*offset} + *length >= bytes_.size() || bytes_[*offset + *length] != '\0')
      return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  ByteReader read_;
};

}  // namespace

std::unique_ptr<CompiledCatalogue> CompiledCatalogue::Read(std::string_view bytes) {
  std::unique_ptr<CompiledCatalogue> catalogue(new CompiledCatalogue);
  catalogue->bytes_ = bytes;
  Words words(catalogue->bytes_);
  if (!words.HoldCatalogue()) return nullptr;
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
