#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

#include <memory>

// What a list answered at each stage of a drag over it.
struct DragAnswers {
    bool entered = false;
    bool moved = false;
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Drags data offering the actions given over the list's viewport to pos and drops it there,
// through the events the platform's drag sends.
inline DragAnswers DragOnto(QAbstractItemView* list, const QMimeData& data, QPoint pos, Qt::DropActions actions)
{
    DragAnswers answers;
    QDragEnterEvent enter(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    answers.entered = enter.isAccepted();
    QDragMoveEvent move(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &move);
    answers.moved = move.isAccepted();
    QDropEvent drop(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &drop);
    answers.dropped = drop.isAccepted();
    answers.action = drop.dropAction();
    return answers;
}

// A drop of local files, as a file manager makes it.
inline std::unique_ptr<QMimeData> FileDrop(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// The list's own drag of the entry at row.
inline std::unique_ptr<QMimeData> EntryDrag(QAbstractItemView* list, int row)
{
    return std::unique_ptr<QMimeData>(list->model()->mimeData({list->model()->index(row, 0)}));
}

// A point in the upper or lower edge of the entry at row, where a drop lands before or after it.
inline QPoint EntryEdge(QAbstractItemView* list, int row, bool below)
{
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // Near the left end: entries are laid out wider than the list when their extent is set.
    const int x = rect.left() + 4;
    return below ? QPoint(x, rect.bottom() - 1) : QPoint(x, rect.top() + 1);
}
