#include "twips.h"

#include "listbox.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// 8.25 points at 96 dpi.
constexpr double kDesignFontPixels = 11.0;

} // namespace

double LayoutScale()
{
    // In pixels, so a font enlarged through its DPI grows the layout as a larger size does.
    const QFontInfo font(QApplication::font());
    return std::max(1.0, font.pixelSize() / kDesignFontPixels);
}

int LayoutPixels(int twips)
{
    return static_cast<int>(twips * LayoutScale() / kLayoutTwipsPerPixel);
}

QRect TwipsRect(int left, int top, int width, int height)
{
    const double scale = LayoutScale();
    const auto pixels = [scale](int twips) { return static_cast<int>(twips * scale / kLayoutTwipsPerPixel); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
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
