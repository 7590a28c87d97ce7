#include "aboutpicture.h"

#include <QIcon>
#include <QMouseEvent>

AboutPicture::AboutPicture(const QString& picture, const QSize& size, QWidget* parent) : QLabel(parent)
{
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
    setPixmap(QIcon(picture).pixmap(size, devicePixelRatioF()));
}

void AboutPicture::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void AboutPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release over the picture, as for a button.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
