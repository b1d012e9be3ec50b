#include "gui/form/Texts.h"

namespace texts {
namespace {

// Set once at start-up, before any text is asked for, and read-only after.
struct InPlace {
  std::unique_ptr<const Catalogue> catalogue;
  std::string language;
};

InPlace& Current() {
  static InPlace current;
  return current;
}

}  // namespace

void UseCatalogue(std::unique_ptr<const Catalogue> catalogue, std::string language) {
  if (!catalogue) language.clear();
  Current() = {std::move(catalogue), std::move(language)};
}

const std::string& Language() { return Current().language; }

const char* Translate(const char* text) {
  const Catalogue* catalogue = Current().catalogue.get();
  return catalogue ? catalogue->Find(text) : text;
}

const char* Plural(const char* one, const char* many, unsigned long n) {
  const Catalogue* catalogue = Current().catalogue.get();
  if (catalogue) return catalogue->FindPlural(one, many, n);
  return n == 1 ? one : many;
}

}  // namespace texts
