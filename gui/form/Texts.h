#pragma once

#include <memory>
#include <string>

// Texts a player reads, in the player's language. A text is marked where it
// is written:
// - _("...") gives its translation right there;
// - N_("...") only marks it, for a table's entry that is translated where
//   it is used;
// - texts::Plural picks the form that fits a number.
// po/ holds the catalogues. The program reads compiled ones, through the
// catalogue its front end put in place.
namespace texts {

// Where translations come from: the system's own message catalogues, or
// a compiled catalogue this program reads itself.
class Catalogue {
 public:
  virtual ~Catalogue() = default;
  // The translation of |text|, or |text| itself when there is none.
  virtual const char* Find(const char* text) const = 0;
  // The form of |one| / |many| that fits |n|, translated.
  virtual const char* FindPlural(const char* one, const char* many, unsigned long n) const = 0;
};

// Puts |catalogue| in place for |language| ("zh_TW"); none means English.
// A front end calls this once, before anything is said.
void UseCatalogue(std::unique_ptr<const Catalogue> catalogue, std::string language);

// The language texts are said in: "zh_TW", "zh_CN", or "" for English.
const std::string& Language();

const char* Translate(const char* text);
const char* Plural(const char* one, const char* many, unsigned long n);

}  // namespace texts

#define _(text) ::texts::Translate(text)
#define N_(text) text
