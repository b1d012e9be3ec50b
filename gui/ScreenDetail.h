#pragma once

// The detail factor of the screen the program's window is on: the device
// pixel ratio rounded up, at most the finest detail a bitmap holds. Bitmaps
// made for picture controls, built-in pictures and pictures read from files
// take it; the back end sets it as the window finds its screen.
int ScreenDetail();
void SetScreenDetail(int detail);

// The detail for a screen of |ratio| device pixels to a logical one.
int DetailForRatio(double ratio);

class TForm;

// The window of |form| is now on a screen of |detail|: the picture
// controls' bitmaps change to it, keeping what they show, and so do new
// ones and pictures read from now on.
void UseScreenDetail(TForm& form, int detail);
