#pragma once

#include <functional>
#include <string>

// What the system says of its fonts, for choosing the controls' face.
struct SystemFaces {
  std::function<bool(const std::wstring& face)> installed;
  // Whether |face| has glyphs of its own for the player's language's
  // script; the system's own check, which leaves out the fonts Windows
  // links to a face for the scripts it lacks.
  std::function<bool(const std::wstring& face)> writes;
  std::wstring message;  // the system's message font's face; empty if unknown
};

// The face the controls' text is drawn in, for texts in |language| ("zh_TW",
// "zh_CN", or "" for English) on a form that names the face |described|.
// The first of these that applies wins:
// - the face Windows gives its own interface in that language, wherever it
//   is installed, so that Han characters take the forms of the player's
//   Chinese rather than those of whatever font Windows links in;
// - the described face, or, where Windows keeps that one only as bitmaps,
//   the outline face that succeeds it, if it writes the language or the
//   system's message font is unknown;
// - the system's message font.
std::wstring ControlsFace(const std::string& described, const std::string& language, const SystemFaces& system);
