#pragma once

#include <string>
#include <string_view>

// The words the tests expect the player to see, from
// tests/data/expected_texts.txt, which the shell and Python tests read too:
// |key| is LANGUAGE.NAME ("zh_TW.ok"), or NAME for what every language
// shows alike. Built into the test programs, which then need no file under
// Wine or in a browser. Throws std::out_of_range for a key it lacks.
std::string ExpectedText(std::string_view key);
