#include "gui/qt/LocaleCharset.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>

namespace {

// The character set the environment's locale names. The process's own
// is put back after: Qt sets it when it starts, and nothing before it
// should. (A locale made apart, with newlocale, would leave the C
// library's copy of LOCPATH behind.)
std::string EnvironmentCharset() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string previous = current ? current : "C";
  std::string charset;
  if (std::setlocale(LC_CTYPE, "")) charset = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, previous.c_str());
  return charset;
}

// The length of the UTF-8 sequence |lead| begins; 1 for a byte that begins
// none, which is then passed over alone.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string InLocaleCharset(const std::string& utf8) {
  const std::string charset = EnvironmentCharset();
  if (charset.empty() || charset == "UTF-8" || charset == "ANSI_X3.4-1968") return utf8;
  const iconv_t convert = iconv_open((charset + "//TRANSLIT").c_str(), "UTF-8");
  if (convert == reinterpret_cast<iconv_t>(-1)) return utf8;
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(utf8.data());  // iconv reads it only
  std::size_t inLeft = utf8.size();
  while (inLeft > 0) {
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    const std::size_t done = iconv(convert, &in, &inLeft, &to, &toLeft);
    out.append(buffer, std::size_t(to - buffer));
    if (done != std::size_t(-1) || errno == E2BIG) continue;
    // A character the set cannot hold, even as its nearest, or bytes that
    // are no UTF-8: a mark in its place, and on.
    const std::size_t skipped = std::min(inLeft, SequenceLength(static_cast<unsigned char>(*in)));
    out += '?';
    in += skipped;
    inLeft -= skipped;
  }
  char* to = buffer;
  std::size_t toLeft = sizeof buffer;
  iconv(convert, nullptr, nullptr, &to, &toLeft);  // whatever shift back the set needs
  out.append(buffer, std::size_t(to - buffer));
  iconv_close(convert);
  return out;
}
