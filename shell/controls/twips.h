#pragma once

#include <QRect>

class ListBox;
class QWidget;

// Layouts are written in twips (1/1440 inch); the windows are laid out at 15 twips per pixel.
constexpr int kLayoutTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kLayoutTwipsPerPixel; }

// The layout is drawn for an 11-pixel interface font (8.25 points at 96 dpi); a larger one grows
// the whole layout in proportion, as a larger scale factor does.
double LayoutScale();
// Twips to pixels of the layout as it is grown for the interface font.
int LayoutPixels(int twips);
QRect TwipsRect(int left, int top, int width, int height);

// The screen's twips per pixel, horizontally, for the widget's screen.
double ScreenTwipsPerPixelX(const QWidget* widget);
// Scroll extent for a list: twice its width in pixels, halves to the even neighbour.
int ListExtentPixels(int widthTwips, double twipsPerPixel);
// Lets the list scroll sideways up to the given width in pixels.
void SendHorizontalExtent(ListBox* list, int pixels);
