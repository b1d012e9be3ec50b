#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "gui/form/Texts.h"
#include "gui/texts/PluralRule.h"

// A compiled message catalogue, as msgfmt writes it, read by the program
// itself on every system, so that no installed locale decides. The bytes
// are checked as they are read: a catalogue that does not hold together
// is refused whole, and the texts stay as written.
class CompiledCatalogue : public texts::Catalogue {
 public:
  // The catalogue in |bytes| (copied), or none when they do not hold one.
  static std::unique_ptr<CompiledCatalogue> Read(std::string_view bytes);

  CompiledCatalogue(const CompiledCatalogue&) = delete;  // the table points into its own bytes
  CompiledCatalogue& operator=(const CompiledCatalogue&) = delete;

  const char* Find(const char* text) const override;
  const char* FindPlural(const char* one, const char* many, unsigned long n) const override;

 private:
  std::string bytes_;  // a copy, which the table below points into
  // Each message's original (its singular, or its context, a 0x04 and the
  // singular) -> its translation's forms, separated by NULs.
  std::unordered_map<std::string_view, std::string_view> translations_;
  PluralRule plural_;

  CompiledCatalogue() = default;
  std::optional<std::string_view> Forms(const char* text) const;
};
