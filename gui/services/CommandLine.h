#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

// The program's command line: our options, the options a back end's
// platform takes out of it itself (Qt's -platform, -style, ...), and at
// most one picture. Read once, before anything needs a display, so that a
// mistake is a mistake whether or not a display would open.

// How an option takes its value: none, as the next argument, after '='
// ("-style=fusion"), or either way.
enum class OptionValue { None, Next, Equals, Either };

// An option the platform reads itself; the program only steps over it.
struct PlatformOption {
  const char* name;  // without its dash: "platform"
  OptionValue value;
};

struct CommandLine {
  enum class Action { Play, Help, Version, Mistake };
  Action action = Action::Play;
  std::string mistake;  // what was wrong, for Action::Mistake
  std::string picture;  // the picture to play with, if one was named: its bytes as given
  // The value each platform option that takes one was given last, by its
  // name: what the platform will read ("platform" -> "offscreen").
  std::map<std::string, std::string> platformValues;
};

// |arguments| without the program's name. Options begin with one dash or
// two ("-help", "--help"); "--" ends them.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments, std::span<const PlatformOption> platform);

std::string SummaryText();  // what the game is, in a sentence: the help's, and the web page's description
std::string UsageText();    // the help: usage, options, argument
std::string VersionText();  // "pintu 1.1.0\n"

// What the program says for an action other than Play: the help, the
// version, or a mistake with the usage after it.
std::string AnswerText(const CommandLine& command);
// The exit status after that answer: 0, or 2 for a mistake.
int AnswerStatus(const CommandLine& command);

// Says AnswerText on standard output (help, version) or standard error (a
// mistake), and gives AnswerStatus.
int AnswerCommandLine(const CommandLine& command);
