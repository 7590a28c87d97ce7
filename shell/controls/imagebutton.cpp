#include "imagebutton.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

ImageButton::ImageButton(const QString& picture, const QString& toolTip, QWidget* parent)
    : QAbstractButton(parent), m_picture(picture)
{
    setToolTip(toolTip);
    // Tab reaches it, but a mouse click leaves the focus where it was, so keys on a list keep working.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
}

QSize ImageButton::sizeHint() const { return {24, 24}; }

bool ImageButton::event(QEvent* event)
{
    // A screen reader announces the tool tip, whatever it is changed to.
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QAbstractButton::event(event);
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect();
    if (m_hover && isEnabled()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, isDown() ? 40 : 18));
        painter.drawRoundedRect(area.adjusted(0, 0, -1, -1), 4, 4);
    }
    // Pressed pictures sink by a pixel, as push buttons do.
    const QRect target = area.adjusted(2, 2, -2, -2).translated(isDown() ? 1 : 0, isDown() ? 1 : 0);
    // Rendered for the screen's own pixels, so the picture stays sharp on a scaled display.
    const QPixmap pixmap =
        m_picture.pixmap(target.size(), devicePixelRatioF(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawPixmap(
        QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, pixmap.deviceIndependentSize().toSize(), target),
        pixmap);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), 4, 4);
    }
}

void ImageButton::keyPressEvent(QKeyEvent* event)
{
    // Space is the button's own key; Enter presses it as well, as it would a dialog's button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ImageButton::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(HandCursor());
    QAbstractButton::mouseMoveEvent(event);
}

void ImageButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    setCursor(HandCursor());
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

const QCursor& HandCursor()
{
    static const QCursor cursor = [] {
        const QPixmap picture(QStringLiteral(":/cursors/hand101.png"));
        if (picture.isNull())
            return QCursor(Qt::PointingHandCursor);
        return QCursor(picture, 6, 0);
    }();
    return cursor;
}
