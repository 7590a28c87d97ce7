/*
 * Makes the hand cursor once, from the picture with its hot spot at (6, 0), or Qt's pointing hand
 * if the picture fails to load.
 */
#include "handcursor.h"

#include <QBitmap>
#include <QPixmap>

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
