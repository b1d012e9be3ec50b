// The command line, read before anything needs a display: our options,
// the platform's (stepped over with their values), at most one picture.

#include <gtest/gtest.h>

#include "gui/services/CommandLine.h"

namespace {

using Action = CommandLine::Action;

const PlatformOption kPlatform[] = {
    {"platform", OptionValue::Next},
    {"reverse", OptionValue::None},
    {"style", OptionValue::Either},
    {"qmljsdebugger", OptionValue::Equals},
};

TEST(CommandLine, ReadsOptionsAndOnePicture) {
  const struct {
    int line;
    std::vector<std::string> arguments;
    Action action;
    std::string picture;  // or, for a mistake, what it says
  } cases[] = {
      {__LINE__, {}, Action::Play, ""},
      {__LINE__, {"holiday.jpg"}, Action::Play, "holiday.jpg"},
      {__LINE__, {"--help"}, Action::Help, ""},
      {__LINE__, {"-h"}, Action::Help, ""},
      {__LINE__, {"-?"}, Action::Help, ""},
      {__LINE__, {"--version"}, Action::Version, ""},
      {__LINE__, {"-version"}, Action::Version, ""},
      {__LINE__, {"--version", "--help"}, Action::Help, ""},
      // The platform's options and their values are no picture, and no
      // reason to refuse --version.
      {__LINE__, {"-platform", "offscreen", "--version"}, Action::Version, ""},
      {__LINE__, {"--platform", "xcb", "a.png"}, Action::Play, "a.png"},
      {__LINE__, {"-style", "fusion", "-reverse", "a.png"}, Action::Play, "a.png"},
      {__LINE__, {"-style=fusion", "a.png"}, Action::Play, "a.png"},
      {__LINE__, {"-qmljsdebugger=port:1234"}, Action::Play, ""},
      // A name's bytes, whatever they are; "--" ends the options.
      {__LINE__, {"caf\xE9.png"}, Action::Play, "caf\xE9.png"},
      {__LINE__, {"--", "-odd.png"}, Action::Play, "-odd.png"},
      {__LINE__, {"-"}, Action::Play, "-"},
      // Mistakes, said with or without a display. "-hv" used to start the
      // game silently.
      {__LINE__, {"-hv"}, Action::Mistake, "unknown option '-hv'"},
      {__LINE__, {"--bogus"}, Action::Mistake, "unknown option '--bogus'"},
      {__LINE__, {"a.png", "b.png"}, Action::Mistake, "give at most one picture, not 2"},
      {__LINE__, {"-platform"}, Action::Mistake, "missing value after '-platform'"},
      {__LINE__, {"--help=yes"}, Action::Mistake, "option '--help' takes no value"},
      {__LINE__, {"-reverse=yes"}, Action::Mistake, "option '-reverse' takes no value after '='"},
      {__LINE__, {"-qmljsdebugger", "1"}, Action::Mistake, "option '-qmljsdebugger' needs '=' and a value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const CommandLine got = ReadCommandLine(c.arguments, kPlatform);
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(c.action == Action::Mistake ? got.mistake : got.picture, c.picture);
  }
}

// What the platform will read: the last value each of its options was
// given, as Qt takes the last.
TEST(CommandLine, KeepsThePlatformsValues) {
  const CommandLine got =
      ReadCommandLine({"-platform", "xcb", "-style=fusion", "a.png", "--platform", "offscreen", "-reverse"}, kPlatform);
  EXPECT_EQ(got.picture, "a.png");
  EXPECT_EQ(got.platformValues, (std::map<std::string, std::string>{{"platform", "offscreen"}, {"style", "fusion"}}));
  EXPECT_TRUE(ReadCommandLine({"--", "-platform", "x"}, kPlatform).platformValues.empty());
}

TEST(CommandLine, TheUsageNamesTheProgramAsAPlayerCallsIt) {
  EXPECT_EQ(UsageText().rfind("Usage: pintu [options] [picture]\n", 0), 0u) << UsageText();
  EXPECT_EQ(VersionText().rfind("pintu ", 0), 0u);
}

}  // namespace
