#pragma once

// The detail factor of a screen: the device pixel ratio rounded up, at most
// the finest detail a bitmap holds. A form's pictures hold their pixels at
// the detail of the screen its window is on (TForm::SetScreenDetail).

// The detail for a screen of |ratio| device pixels to a logical one.
int DetailForRatio(double ratio);
