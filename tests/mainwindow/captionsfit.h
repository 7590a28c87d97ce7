/*
 * Collects, for a layout test, the captions of a window's visible labels and buttons that are
 * clipped or that overlap a neighbouring control. A caption is a label's text, or none when the
 * label shows a pixmap, or a button's text. A control is checked only when it is visible to the
 * window and lies wholly inside the window's rect. Each such control is first checked for fit,
 * then against every other shown sibling that has a caption, is a list view or is a button. One
 * control can therefore add several entries to the result.
 */
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The captions of a window's visible labels and buttons that do not fit their place, or that
// run into a neighbour; empty when every caption shows whole.
inline QStringList CutCaptions(QWidget* window)
{
    const auto caption = [](const QWidget* control) -> QString {
        if (const auto* label = qobject_cast<const QLabel*>(control))
            return label->pixmap().isNull() ? label->text() : QString();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            return button->text();
        return {};
    };
    const auto shown = [window](const QWidget* control) {
        return control->isVisibleTo(window) && window->rect().contains(control->geometry());
    };
    QStringList cut;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QString text = caption(control);
        if (text.isEmpty() || !shown(control))
            continue;
        const QString name = control->objectName() + " \"" + text + "\"";
        const QFontMetrics metrics = control->fontMetrics();
        // Mnemonic ampersands are stripped before measuring, so "Clos&e" is measured as "Close"; a
        // literal "&&" loses both characters.
        const int advance = metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&')));
        if (const auto* label = qobject_cast<QLabel*>(control)) {
            // A word-wrapped label fits when the height it needs at its current width is within
            // its height. Any other label needs one line's width inside its contents margins and
            // one line's height.
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : advance <= label->contentsRect().width() && metrics.height() <= label->height();
            if (!fits)
                cut << name;
        } else if (advance > control->width() || control->sizeHint().width() > control->width()) {
            cut << name;
        }
        // Its neighbours: other captions, lists and buttons in the same parent.
        for (QWidget* other : controls) {
            if (other == control || other->parentWidget() != control->parentWidget() || !shown(other))
                continue;
            const bool solid = !caption(other).isEmpty() || qobject_cast<QAbstractItemView*>(other)
                               || qobject_cast<QAbstractButton*>(other);
            // Geometries are in parent coordinates, which is why only siblings are compared. A
            // pair where both controls have captions is reported once from each side.
            if (solid && control->geometry().intersects(other->geometry()))
                cut << name + " over " + other->objectName();
        }
    }
    return cut;
}
