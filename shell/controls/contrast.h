#pragma once

#include <QColor>

class QPalette;

// How far apart two colours stand for the eye: 1 (the same) to 21 (black on white), as the
// WCAG contrast ratio of their relative luminances.
double ContrastRatio(const QColor& a, const QColor& b);

// preferred where it stands out from background by at least minimum, otherwise fallback (a
// palette's own text colour for that background).
QColor ReadableOn(const QColor& background, const QColor& preferred, const QColor& fallback,
                  double minimum = 4.5);

// The text of an entry whose file is missing: dimmer than the palette's text, yet still
// readable on its base, whatever the palette's disabled colours are.
QColor GreyedText(const QPalette& palette);
