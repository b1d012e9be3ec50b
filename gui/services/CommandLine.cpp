#include "gui/services/CommandLine.h"

#include <algorithm>
#include <cstdio>

namespace {

// Our own options, one row each.
struct OwnOption {
  std::vector<std::string> names;
  CommandLine::Action action;
  const char* shown;
  const char* help;
};

const std::vector<OwnOption>& OwnOptions() {
  static const std::vector<OwnOption> options = {
      {{"h", "help", "?"}, CommandLine::Action::Help, "-h, --help", "Displays help on commandline options."},
      {{"v", "version"}, CommandLine::Action::Version, "-v, --version", "Displays version information."},
  };
  return options;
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
      if (equals) return mistake("option '" + spelled + "' takes no value");
      help = help || own->action == CommandLine::Action::Help;
      version = version || own->action == CommandLine::Action::Version;
      continue;
    }
    const auto theirs =
        std::find_if(platform.begin(), platform.end(), [&](const PlatformOption& o) { return name == o.name; });
    if (theirs == platform.end()) return mistake("unknown option '" + spelled + "'");
    const OptionValue takes = theirs->value;
    if (equals && (takes == OptionValue::None || takes == OptionValue::Next))
      return mistake("option '" + spelled + "' takes no value after '='");
    if (!equals && takes == OptionValue::Equals) return mistake("option '" + spelled + "' needs '=' and a value");
    if (equals) {
      result.platformValues[name] = argument.substr(spelled.size() + 1);
    } else if (takes == OptionValue::Next || takes == OptionValue::Either) {
      if (i + 1 == arguments.size()) return mistake("missing value after '" + spelled + "'");
      result.platformValues[name] = arguments[++i];
    }
  }
  if (help)
    result.action = CommandLine::Action::Help;
  else if (version)
    result.action = CommandLine::Action::Version;
  else if (pictures.size() > 1)
    return mistake("give at most one picture, not " + std::to_string(pictures.size()));
  else if (!pictures.empty())
    result.picture = pictures.front();
  return result;
}

std::string UsageText() {
  std::string text =
      "Usage: pintu [options] [picture]\n"
      "A sliding picture puzzle: pick a size, press Start, then slide the pieces next to the blank.\n"
      "\n"
      "Options:\n";
  for (const OwnOption& o : OwnOptions()) {
    std::string shown = o.shown;
    text += "  " + shown + std::string(15 - shown.size(), ' ') + o.help + "\n";
  }
  text +=
      "\n"
      "Arguments:\n"
      "  [picture]      A picture to play with instead of the built-in one.\n";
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
