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
// "zh_CN", or "" for English) on a form that names |described|: the face
// Windows gives the interface in that language where it has one and the
// system has it, so that Han characters take the forms of the player's
// Chinese, not those of whatever font Windows links in; else the described
// face, or for one Windows keeps only as bitmaps its outline successor,
// where it writes the language; else the system's message font.
std::wstring ControlsFace(const std::string& described, const std::string& language, const SystemFaces& system);
