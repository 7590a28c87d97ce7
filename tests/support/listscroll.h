#pragma once

#include "listbox.h"

#include <QScrollBar>

// True when scrolling the list sideways to its end shows the whole text of the entry at row.
inline bool WholeEntryScrollsIntoView(ListBox& list, int row)
{
    list.doItemsLayout();
    QScrollBar* bar = list.horizontalScrollBar();
    bar->setValue(bar->maximum());
    const QModelIndex entry = list.model()->index(row, 0);
    const QRect rect = list.visualRect(entry);
    const int text = list.fontMetrics().horizontalAdvance(list.List(row));
    return list.textElideMode() == Qt::ElideNone && rect.width() >= text && rect.right() < list.viewport()->width();
}
