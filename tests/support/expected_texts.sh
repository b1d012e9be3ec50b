# Sourced by the shell tests:
#   expected_text KEY
# prints the words the tests expect the player to see under KEY, from
# tests/data/expected_texts.txt, which the C++ and Python tests read too.
expected_texts=$(dirname "${BASH_SOURCE[0]}")/../data/expected_texts.txt
expected_text() {  # key
  local line
  line=$(grep -m1 "^$1=" "$expected_texts") || { echo "FAIL: no expected text for $1" >&2; return 1; }
  printf '%s\n' "${line#*=}"
}
