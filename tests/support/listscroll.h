#pragma once

#include "listbox.h"

#include <QScrollBar>

// True when scrolling the list sideways to its end shows the whole text of the entry at row.
inline bool WholeEntryScrollsIntoView(ListBox& list, int row)
{
    list.doItemsLayout();
    QScrollBar* bar = list.horizontalScrollBar();
    bar->setValue(bar->maximum());
    const QListWidgetItem* entry = list.item(row);
    const QRect rect = list.visualItemRect(entry);
    const int text = list.fontMetrics().horizontalAdvance(entry->text());
    return list.textElideMode() == Qt::ElideNone && rect.width() >= text && rect.right() < list.viewport()->width();
}
