#include "gui/services/CommandLine.h"

#include <algorithm>
#include <cstdio>

#include "gui/form/Format.h"
#include "gui/form/Texts.h"

namespace {

// Our own options, one row each.
struct OwnOption {
  std::vector<std::string> names;
  CommandLine::Action action;
  const char* shown;
  const char* help;  // marked here, translated where it is shown
};

const std::vector<OwnOption>& OwnOptions() {
  static const std::vector<OwnOption> options = {
      {{"h", "help", "?"}, CommandLine::Action::Help, "-h, --help", N_("Displays help on commandline options.")},
      {{"v", "version"}, CommandLine::Action::Version, "-v, --version", N_("Displays version information.")},
  };
  return options;
}

// The columns a terminal gives |text|: two for each wide character (the
// Chinese scripts, their punctuation, full-width forms), one for the rest.
std::size_t Columns(const std::string& text) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xc0) == 0x80) continue;  // within a character
    ++columns;
    if (c >= 0xe0 && c < 0xf0 && i + 2 < text.size()) {
      const unsigned point = (c & 0x0fu) << 12 | (static_cast<unsigned char>(text[i + 1]) & 0x3fu) << 6 |
                             (static_cast<unsigned char>(text[i + 2]) & 0x3fu);
      if ((point >= 0x2e80 && point <= 0xa4cf) || (point >= 0xac00 && point <= 0xd7a3) ||
          (point >= 0xf900 && point <= 0xfaff) || (point >= 0xfe30 && point <= 0xfe4f) ||
          (point >= 0xff00 && point <= 0xff60) || (point >= 0xffe0 && point <= 0xffe6))
        ++columns;
    }
  }
  return columns;
}

// A line of the help: a name, and what it does in a column of its own.
std::string Row(const std::string& name, const std::string& help) {
  constexpr std::size_t kColumn = 15;
  const std::size_t width = Columns(name);
  return "  " + name + std::string(width < kColumn ? kColumn - width : 1, ' ') + help + "\n";
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, std::span<const PlatformOption> platform) {
  CommandLine result;
  auto mistake = [&](std::string what) {
    result.action = CommandLine::Action::Mistake;
    result.mistake = std::move(what);
    return result;
  };
  std::vector<std::string> pictures;
  bool help = false, version = false, options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options && argument == "--") {
      options = false;
      continue;
    }
    if (!options || argument.size() < 2 || argument[0] != '-') {
      pictures.push_back(argument);
      continue;
    }
    const std::string spelled = argument.substr(0, argument.find('='));
    const std::string name = spelled.substr(spelled.rfind("--", 0) == 0 ? 2 : 1);
    const bool equals = spelled.size() < argument.size();

    const auto own = std::find_if(OwnOptions().begin(), OwnOptions().end(), [&](const OwnOption& o) {
      return std::find(o.names.begin(), o.names.end(), name) != o.names.end();
    });
    if (own != OwnOptions().end()) {
      if (equals) return mistake(Format(_("option '%s' takes no value"), {spelled}));
      help = help || own->action == CommandLine::Action::Help;
      version = version || own->action == CommandLine::Action::Version;
      continue;
    }
    const auto theirs =
        std::find_if(platform.begin(), platform.end(), [&](const PlatformOption& o) { return name == o.name; });
    if (theirs == platform.end()) return mistake(Format(_("unknown option '%s'"), {spelled}));
    const OptionValue takes = theirs->value;
    if (equals && (takes == OptionValue::None || takes == OptionValue::Next))
      return mistake(Format(_("option '%s' takes no value after '='"), {spelled}));
    if (!equals && takes == OptionValue::Equals)
      return mistake(Format(_("option '%s' needs '=' and a value"), {spelled}));
    if (equals) {
      result.platformValues[name] = argument.substr(spelled.size() + 1);
    } else if (takes == OptionValue::Next || takes == OptionValue::Either) {
      if (i + 1 == arguments.size()) return mistake(Format(_("missing value after '%s'"), {spelled}));
      result.platformValues[name] = arguments[++i];
    }
  }
  if (help)
    result.action = CommandLine::Action::Help;
  else if (version)
    result.action = CommandLine::Action::Version;
  else if (pictures.size() > 1)
    return mistake(Format(texts::Plural("give at most one picture, not %d", "give at most one picture, not %d",
                                        static_cast<unsigned long>(pictures.size())),
                          {pictures.size()}));
  else if (!pictures.empty())
    result.picture = pictures.front();
  return result;
}

std::string SummaryText() {
  return _("A sliding picture puzzle: pick a size, press Start, then slide the pieces next to the blank.");
}

std::string UsageText() {
  // TRANSLATORS: the argument's name, in the usage line and the list of
  // arguments.
  const std::string argument = _("[picture]");
  std::string text = Format(_("Usage: pintu [options] %s"), {argument});
  text += '\n';
  text += SummaryText();
  text += "\n\n";
  text += _("Options:");
  text += '\n';
  for (const OwnOption& o : OwnOptions()) text += Row(o.shown, _(o.help));
  text += '\n';
  text += _("Arguments:");
  text += '\n';
  text += Row(argument, _("A picture to play with instead of the built-in one."));
  return text;
}

std::string VersionText() { return "pintu " PINTU_VERSION "\n"; }

std::string AnswerText(const CommandLine& command) {
  switch (command.action) {
    case CommandLine::Action::Help: return UsageText();
    case CommandLine::Action::Version: return VersionText();
    case CommandLine::Action::Mistake: return "pintu: " + command.mistake + "\n\n" + UsageText();
    case CommandLine::Action::Play: break;
  }
  return {};
}

int AnswerStatus(const CommandLine& command) { return command.action == CommandLine::Action::Mistake ? 2 : 0; }

int AnswerCommandLine(const CommandLine& command) {
  std::fputs(AnswerText(command).c_str(), command.action == CommandLine::Action::Mistake ? stderr : stdout);
  return AnswerStatus(command);
}
