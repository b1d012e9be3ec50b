// The program's reader of compiled catalogues says what the C library's
// gettext says, for every message of a catalogue and every plural form:
//   catalogue_against_gettext LANGUAGE FOLDER DOMAIN MESSAGES
// reads FOLDER/LANGUAGE/LC_MESSAGES/DOMAIN.mo both ways, for each message
// of MESSAGES (a template or catalogue), and says each difference.

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gui/services/CompiledCatalogue.h"

namespace {

struct Message {
  std::string one, many;  // many is empty for a message with no plural
};

// A quoted string of a catalogue's line, its escapes undone.
std::string Unquoted(const std::string& line) {
  std::string out;
  const std::size_t start = line.find('"') + 1, end = line.rfind('"');
  for (std::size_t i = start; i < end; ++i) {
    if (line[i] != '\\' || i + 1 == end) {
      out += line[i];
      continue;
    }
    const char c = line[++i];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return out;
}

// The messages of a catalogue written on one line each (msgcat --no-wrap).
std::vector<Message> MessagesOf(const char* path) {
  std::vector<Message> messages;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("msgid \"", 0) == 0 && line != "msgid \"\"") messages.push_back({Unquoted(line), ""});
    if (line.rfind("msgid_plural \"", 0) == 0 && !messages.empty()) messages.back().many = Unquoted(line);
  }
  return messages;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: catalogue_against_gettext LANGUAGE FOLDER DOMAIN MESSAGES\n");
    return 2;
  }
  const char *language = argv[1], *folder = argv[2], *domain = argv[3];
  // gettext serves a catalogue only in an installed locale other than C,
  // and newer C libraries count C.UTF-8 as C. A locale named for the
  // language, made of C.UTF-8's own files, is put where LOCPATH finds it.
  const char* own = nullptr;
  struct stat status {};
  for (const char* c : {"/usr/lib/locale/C.utf8", "/usr/lib/locale/C.UTF-8"})
    if (!own && stat(c, &status) == 0 && S_ISDIR(status.st_mode)) own = c;
  if (!own) return std::fprintf(stderr, "no C.UTF-8 locale in files of its own here\n"), 77;
  const char* scratch = std::getenv("TMPDIR");
  std::string place = std::string(scratch && *scratch ? scratch : "/tmp") + "/catalogue-locale-XXXXXX";
  if (!mkdtemp(place.data())) return std::perror("mkdtemp"), 1;
  const std::string locale = std::string(language) + ".UTF-8";
  const std::string made = place + "/" + locale;
  const bool linked = symlink(own, made.c_str()) == 0;
  setenv("LOCPATH", place.c_str(), 1);
  const bool set = linked && std::setlocale(LC_ALL, locale.c_str()) != nullptr;
  unsetenv("LOCPATH");  // the locale is loaded; its folder goes
  unlink(made.c_str());
  rmdir(place.c_str());
  if (!set) return std::fprintf(stderr, "no locale %s made of C.UTF-8's files\n", locale.c_str()), 1;
  unsetenv("LANGUAGE");
  bindtextdomain(domain, folder);
  bind_textdomain_codeset(domain, "UTF-8");

  std::ifstream file(std::string(folder) + "/" + language + "/LC_MESSAGES/" + domain + ".mo", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  const std::unique_ptr<CompiledCatalogue> catalogue = CompiledCatalogue::Read(bytes.str());
  if (!catalogue) return std::fprintf(stderr, "%s: the catalogue cannot be read\n", language), 1;

  const std::vector<Message> messages = MessagesOf(argv[4]);
  int differences = 0, translated = 0;
  auto compare = [&](const std::string& what, const char* ours, const char* theirs) {
    if (std::strcmp(ours, theirs) == 0) return;
    std::fprintf(stderr, "%s: %s: ours \"%s\", gettext's \"%s\"\n", language, what.c_str(), ours, theirs);
    ++differences;
  };
  for (const Message& m : messages) {
    if (m.many.empty()) {
      const char* theirs = dgettext(domain, m.one.c_str());
      compare(m.one, catalogue->Find(m.one.c_str()), theirs);
      translated += m.one != theirs;
      continue;
    }
    for (unsigned long n : {0ul, 1ul, 2ul, 3ul, 4ul, 5ul, 11ul, 12ul, 14ul, 21ul, 22ul, 25ul, 101ul, 102ul, 112ul,
                            1000001ul, 4294967295ul}) {
      const char* theirs = dngettext(domain, m.one.c_str(), m.many.c_str(), n);
      compare(m.one + " (n = " + std::to_string(n) + ")", catalogue->FindPlural(m.one.c_str(), m.many.c_str(), n),
              theirs);
      translated += m.one != theirs && m.many != theirs;
    }
  }
  // Both readers giving the texts as written would agree too: at least one
  // must be translated.
  if (translated == 0) return std::fprintf(stderr, "%s: gettext translated nothing\n", language), 1;
  std::printf("%s: %zu messages, %d translations, as gettext says\n", language, messages.size(), translated);
  return differences ? 1 : 0;
}
