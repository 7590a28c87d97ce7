/*
 * Draws an icon button with no frame: a rounded shade under the mouse, darker while pressed, and
 * the icon nudged down and right when pressed or greyed when disabled.
 */
#include "imagebutton.h"

#include "handcursor.h"

#include <QMouseEvent>
#include <QPainter>

ImageButton::ImageButton(const QString& picture, const QString& toolTip, QWidget* parent)
    : QAbstractButton(parent), m_picture(picture)
{
    setToolTip(toolTip);
    // With no caption, the tool tip is what a screen reader announces.
    setAccessibleName(toolTip);
    // Never takes keyboard focus; it acts on a mouse click or on click() from code.
    setFocusPolicy(Qt::NoFocus);
    // Tracking delivers moves with no button held, so the hand cursor is set again on each move.
    setMouseTracking(true);
}

QSize ImageButton::sizeHint() const { return {24, 24}; }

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
    m_picture.paint(&painter, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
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
