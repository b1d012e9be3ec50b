"""The words the tests expect the player to see, from
tests/data/expected_texts.txt, which the C++ and shell tests read too: a key is
LANGUAGE.NAME ("zh_TW.ok"), or NAME for what every language shows alike."""

import pathlib

_LINES = (pathlib.Path(__file__).parent.parent / "data" / "expected_texts.txt").read_text(encoding="utf-8").splitlines()


def expected_text(key):
    for line in _LINES:
        if line.startswith(key + "="):
            return line[len(key) + 1:]
    raise KeyError(f"no expected text for {key}")
