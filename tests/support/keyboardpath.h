#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QStringList>
#include <QTest>

// Shows window and makes it the active one, as a click on its title would.
inline bool ActivateWindow(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// The object names of the controls that Tab (or Shift+Tab) reaches, starting from start.
inline QStringList TabWalk(QWidget* start, int steps, bool forward = true)
{
    start->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int i = 0; i < steps; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        QTest::keyClick(focus, forward ? Qt::Key_Tab : Qt::Key_Backtab);
        focus = QApplication::focusWidget();
        reached << (focus ? focus->objectName() : QStringLiteral("<none>"));
    }
    return reached;
}

// The texts of a list's entries, top to bottom.
inline QStringList Entries(const QAbstractItemView* list)
{
    QStringList texts;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
        texts << model->index(row, 0, list->rootIndex()).data().toString();
    return texts;
}

// Selects the entry at row, or nothing for -1, as a click would.
inline void SelectRow(QAbstractItemView* list, int row)
{
    if (row < 0) {
        list->clearSelection();
        return;
    }
    list->setCurrentIndex(list->model()->index(row, 0, list->rootIndex()));
}

// The row of the selected entry; -1 for none.
inline int SelectedRow(const QAbstractItemView* list)
{
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() : -1;
}
