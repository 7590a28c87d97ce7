#include "twips.h"

#include "listbox.h"

#include <QWidget>

#include <cmath>

QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

double ScreenTwipsPerPixelX(const QWidget* widget)
{
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return dpi > 0 ? 1440.0 / dpi : double(kLayoutTwipsPerPixel);
}

int ListExtentPixels(int widthTwips, double twipsPerPixel)
{
    // nearbyint rounds exact halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(widthTwips / twipsPerPixel * 2.0));
}

void SendHorizontalExtent(ListBox* list, int pixels)
{
    if (list)
        list->setHorizontalExtent(pixels);
}
