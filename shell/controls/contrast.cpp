/*
 * Works out the WCAG contrast ratio of two colours from their relative luminances and uses it to
 * pick readable text colours. GreyedText takes the palette's disabled text when it passes both
 * thresholds; otherwise it mixes base towards text from 45% to 95% in 5% steps and takes the first
 * mix that reaches 3:1 on the base, falling back to the text colour.
 */
#include "contrast.h"

#include <QPalette>

#include <cmath>

namespace {

double Luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        // The sRGB curve: low channels are divided by 12.92, the rest raised to the power 2.4;
        // white gives 1 and black 0.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    // A straight mix in sRGB: share 0 gives from, 1 gives to; the result is opaque.
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * share),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * share),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * share));
}

// Readable on a list's base, yet plainly not its normal text.
constexpr double kGreyedOnBase = 3.0;
// The grey must stand 3:1 from the base and 1.6:1 from the normal text.
constexpr double kGreyedFromText = 1.6;

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The order of the colours does not matter and the ratio is at least 1; black on white gives
    // (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& preferred, const QColor& fallback, double minimum)
{
    return ContrastRatio(preferred, background) >= minimum ? preferred : fallback;
}

QColor GreyedText(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor disabled = palette.color(QPalette::Disabled, QPalette::Text);
    if (ContrastRatio(disabled, base) >= kGreyedOnBase && ContrastRatio(disabled, text) >= kGreyedFromText)
        return disabled;
    // The palette's own grey is lost on its base: walk from the base towards the text instead.
    for (double share = 0.45; share < 1.0; share += 0.05) {
        const QColor grey = Mix(base, text, share);
        if (ContrastRatio(grey, base) >= kGreyedOnBase)
            return grey;
    }
    // When no mix reaches 3:1, the entry is drawn in the normal text colour.
    return text;
}
