#pragma once

// How logical pixels become a screen's device pixels, written once for
// every front end. The detail factor of a screen is the device pixel ratio
// rounded up, at most the finest detail a bitmap holds: a form's pictures
// hold their pixels at the detail of the screen its window is on
// (TForm::SetScreenDetail).

// The device pixels that |logical| pixels cover on a screen of |ratio|
// device pixels to a logical one: |measured|, when the platform measured
// them (it is then greater than 0); else the product rounded up, but for a
// rounding step past a whole number of pixels.
int DevicePixels(int logical, double ratio, int measured = 0);

// The detail for a screen of |ratio| device pixels to a logical one.
int DetailForRatio(double ratio);
