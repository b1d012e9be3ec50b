#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/services/PictureFiles.h"
#include "gui/services/Refusal.h"

// One file of the check for pictures that stop short, and what reading it
// must come to.
struct CutShortCase {
  std::string name;
  bool refused;        // refused as cut short; otherwise read
  std::string sameAs;  // for a file read, the whole file it shows pixel for pixel
};

// The files every picture reader's test writes, each with its outcome: half
// of each kind, a JPEG without its end marker, and each whole kind with
// bytes after its end. The check does not know |unknownKind|, so its file
// with bytes after the end is left to the system's reader, and read.
inline std::vector<CutShortCase> CutShortCases(const std::string& unknownKind) {
  return {
      {"half.jpg", true, ""},
      {"noend.jpg", true, ""},
      {"half.png", true, ""},
      {"half.gif", true, ""},
      {"after.jpg", false, "whole.jpg"},
      {"after.png", false, "whole.png"},
      {"after.gif", false, "whole.gif"},
      {"after." + unknownKind, false, "whole." + unknownKind},
  };
}

// Reads each of |cases| with |pictures|, its name made a path by |file|
// and its outcome found by |outcome|: a file refused must be refused with
// the |cutShort| reason, and a file read must show what its whole file shows.
inline void ExpectCutShortOutcomes(const std::vector<CutShortCase>& cases, const PictureFiles& pictures,
                                   const std::string& cutShort,
                                   const std::function<std::string(const std::string& name)>& file,
                                   const std::function<std::string(const std::string& path)>& outcome) {
  for (const CutShortCase& c : cases) {
    const std::string path = file(c.name);
    SCOPED_TRACE(path);
    const std::string got = outcome(path);
    EXPECT_EQ(got, c.refused ? refusal::Message(path, cutShort) : "accepted");
    if (c.sameAs.empty() || got != "accepted") continue;
    TBitmap read, whole;
    pictures.Read(path, 360, 1, read);
    pictures.Read(file(c.sameAs), 360, 1, whole);
    EXPECT_TRUE(read == whole);
  }
}
