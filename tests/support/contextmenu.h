#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>

// Opens the list's context menu with the Menu key on the current entry and returns the texts
// of its enabled actions, then closes it; empty when no menu opens.
inline QStringList EnabledContextActions(QAbstractItemView* list)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Menu);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
        return {};
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList enabled;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled())
            enabled << action->text();
    menu->hide();
    return enabled;
}

// Right-clicks the entry at row as the mouse does and picks the action of the menu that opens
// whose text is given; false when no menu opens or it has no enabled action of that text.
inline bool PickFromContextMenu(QAbstractItemView* list, int row, const QString& text)
{
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
        return false;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* picked = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == text && action->isEnabled())
            picked = action;
    menu->hide();
    if (picked == nullptr)
        return false;
    picked->trigger();
    return true;
}
