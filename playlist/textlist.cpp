/*
 * Keeps the current index on the same text while entries are inserted and removed, and rejects any
 * out-of-range index without changing anything.
 */
#include "textlist.h"

bool TextList::AddItem(const QString& text, int index)
{
    if (index < -1 || index > ListCount())
        return false;
    if (index == -1)
        index = ListCount();
    m_entries.insert(index, text);
    // Example: with current 2, inserting at 2 pushes the old entry to 3, so current becomes 3 and
    // still names it.
    if (m_current >= index)
        ++m_current;
    return true;
}

bool TextList::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        return false;
    m_entries.removeAt(index);
    if (m_current == index)
        m_current = -1;
    else if (m_current > index)
        --m_current;
    return true;
}

void TextList::Clear()
{
    m_entries.clear();
    m_current = -1;
}

bool TextList::SetListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        return false;
    m_current = index;
    return true;
}
