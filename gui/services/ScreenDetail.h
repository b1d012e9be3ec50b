#pragma once

// How logical pixels become a screen's device pixels, written once for
// every front end. A screen's detail factor is its device pixel ratio
// rounded up, and at most the finest detail a bitmap holds. A form's
// pictures hold their pixels at the detail of the screen its window is on
// (TForm::SetScreenDetail).

// The device pixels that |logical| pixels cover on a screen of |ratio|
// device pixels to a logical one. When the platform measured them,
// |measured| is greater than 0 and is the answer. Otherwise the answer is
// the product rounded up. A product only a floating-point rounding step
// past a whole number of pixels counts as that whole number.
int DevicePixels(int logical, double ratio, int measured = 0);

// The detail for a screen of |ratio| device pixels to a logical one.
int DetailForRatio(double ratio);

// Whether a screen of |ratio| device pixels to a logical one has |detail|
// of them to a logical pixel exactly, to a rounding step: there a bitmap of
// that detail is shown as it is, and at any other ratio the platform would
// resample it.
bool RatioIsDetail(double ratio, int detail);
