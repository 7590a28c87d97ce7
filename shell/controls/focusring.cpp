#include "focusring.h"

#include "imagebutton.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window)
{
    setObjectName(QStringLiteral("focusRing"));
    // Until a control has the focus there is nothing to ring; shown, it would sit in a corner.
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget*, QWidget* now) {
        const bool ours = now && now->window() == window && !qobject_cast<ImageButton*>(now);
        setWidget(ours ? now : nullptr);
    });
}

void FocusRing::paintEvent(QPaintEvent*)
{
    // The frame stands out from the control by the style's margins; that band is the ring.
    const int h = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    const int v = style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this);
    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()) - rect().adjusted(h, v, -h, -v));
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
}
