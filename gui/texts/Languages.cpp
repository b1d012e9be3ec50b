#include "gui/texts/Languages.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

namespace {

// A language, script and region that read another's catalogue. Written
// Cantonese is Traditional but where it is written in the Simplified
// script.
constexpr std::pair<const char*, const char*> kReadsAs[] = {
    {"zh_Hant", "zh_TW"}, {"zh_Hans", "zh_CN"},  {"zh_HK", "zh_TW"},    {"zh_MO", "zh_TW"}, {"zh_SG", "zh_CN"},
    {"zh", "zh_CN"},      {"yue_Hant", "zh_TW"}, {"yue_Hans", "zh_CN"}, {"yue", "zh_TW"},
};

// The languages of the Chinese family, written in Chinese characters as
// Mandarin is: a script or region of theirs chooses as it does for "zh"
// ("nan_TW" reads as "zh_TW"). Mandarin's own code is "cmn".
constexpr const char* kChinese[] = {"cdo", "cjy", "cmn", "cnp", "cpx", "csp", "czh", "czo",
                                    "gan", "hak", "hsn", "lzh", "mnp", "nan", "wuu", "yue"};

bool IsLetters(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}
bool IsDigits(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "zh-hant-hk", "zh_HK.UTF-8@euro" -> the names to look for, closest
// first: "zh_Hant", "zh_HK", "zh". A language of the Chinese family is
// then looked for as Chinese too: "nan_TW" -> "nan_TW", "nan", "zh_TW",
// "zh".
std::vector<std::string> Candidates(const std::string& preference) {
  std::string tag = preference.substr(0, preference.find_first_of(".@"));
  std::replace(tag.begin(), tag.end(), '-', '_');
  std::vector<std::string> parts;
  for (std::size_t at = 0; at <= tag.size();) {
    const std::size_t end = std::min(tag.find('_', at), tag.size());
    parts.push_back(tag.substr(at, end - at));
    at = end + 1;
  }
  std::string language = Lower(parts[0]);
  std::string script, region;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (i == 1 && part.size() == 3 && IsLetters(part)) {
      language = Lower(part);  // an extended language: "zh-yue" is "yue"
    } else if (part.size() == 4 && IsLetters(part) && script.empty() && region.empty()) {
      script = Lower(part);
      script[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(script[0])));
    } else if (((part.size() == 2 && IsLetters(part)) || (part.size() == 3 && IsDigits(part))) && region.empty()) {
      region = part;
      for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  std::vector<std::string> names;
  auto add = [&](const std::string& name) {
    if (!script.empty()) names.push_back(name + "_" + script);
    if (!region.empty()) names.push_back(name + "_" + region);
    names.push_back(name);
  };
  add(language);
  if (std::find(std::begin(kChinese), std::end(kChinese), language) != std::end(kChinese)) add("zh");
  return names;
}

}  // namespace

std::span<const char* const> CatalogueLanguages() {
  static constexpr const char* kLanguages[] = {PINTU_LANGUAGES};
  return kLanguages;
}

std::string ChooseLanguage(std::span<const std::string> preferred) {
  const std::span<const char* const> ours = CatalogueLanguages();
  for (const std::string& preference : preferred) {
    if (preference == "C" || preference == "POSIX") return {};
    for (const std::string& name : Candidates(preference)) {
      if (name == "en") return {};
      if (std::find(ours.begin(), ours.end(), name) != ours.end()) return name;
      for (const auto& [alike, catalogue] : kReadsAs)
        if (name == alike && std::find(ours.begin(), ours.end(), std::string(catalogue)) != ours.end())
          return catalogue;
    }
  }
  return {};
}

std::vector<std::string> ListItems(std::string_view list, char separator) {
  std::vector<std::string> items;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = std::min(list.find(separator, at), list.size());
    if (end > at) items.emplace_back(list.substr(at, end - at));
    at = end + 1;
  }
  return items;
}

std::vector<std::string> LanguagesFromEnvironment(const std::function<const char*(const char*)>& variable) {
  auto value = [&](const char* name) {
    const char* v = variable(name);
    return std::string(v ? v : "");
  };
  std::string locale = value("LC_ALL");
  if (locale.empty()) locale = value("LC_MESSAGES");
  if (locale.empty()) locale = value("LANG");
  const std::string list = value("LANGUAGE");
  if (locale.empty() || locale == "C" || locale == "POSIX") return {"C"};
  if (list.empty()) return {locale};
  return ListItems(list, ':');
}
