#pragma once

// The list procedures shared by the playlist builder and the editor. They work on any
// list with the list-box interface: ListCount(), List(i), AddItem(text, index),
// RemoveItem(i), ListIndex() and SetListIndex(i), where the last three refuse positions
// that do not exist. A step that cannot be done is skipped and the next one runs.

#include <QSet>
#include <QString>

#include <vector>

namespace listops_detail {

// Positions whose text already stood at an earlier position, in ascending order.
template <typename List>
std::vector<int> LaterDuplicates(const List& list)
{
    std::vector<int> later;
    const int count = list.ListCount();
    QSet<QString> seen;
    seen.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString text = list.List(i);
        if (seen.contains(text))
            later.push_back(i);
        else
            seen.insert(text);
    }
    return later;
}

} // namespace listops_detail

// Removes every later entry whose text equals an earlier one exactly (letter case
// significant); the first of each text stays where it is and the order is kept.
template <typename List>
void ClearDoubles(List& list)
{
    const std::vector<int> later = listops_detail::LaterDuplicates(list);
    // From the back, so the positions still to remove do not move.
    for (auto it = later.rbegin(); it != later.rend(); ++it)
        list.RemoveItem(*it);
}

// ClearDoubles on keyList, removing the same positions from followerList, so two lists
// that hold the same entries in two forms stay aligned.
template <typename KeyList, typename FollowerList>
void ClearDoublesPaired(KeyList& keyList, FollowerList& followerList)
{
    const std::vector<int> later = listops_detail::LaterDuplicates(keyList);
    for (auto it = later.rbegin(); it != later.rend(); ++it) {
        keyList.RemoveItem(*it);
        followerList.RemoveItem(*it);
    }
}

// Moves the current entry one place up and keeps it current. Always returns 0.
template <typename List>
short cmdMoveUp_Click(List& list)
{
    const int k = list.ListIndex();
    if (k < 0)
        return 0;
    // Position -1 would mean "append" to AddItem and "no entry" to SetListIndex: both
    // name no real position here, so those steps are skipped on the first entry.
    if (k - 1 >= 0)
        list.AddItem(list.List(k), k - 1);
    if (list.ListIndex() > 0)
        list.RemoveItem(k + 1);
    if (k - 1 >= 0)
        list.SetListIndex(k - 1);
    return 0;
}

// Moves the current entry one place down and keeps it current. Always returns 0.
template <typename List>
short cmdMoveDown_Click(List& list)
{
    const int k = list.ListIndex();
    if (k < 0)
        return 0;
    list.AddItem(list.List(k), k + 2);
    if (list.ListIndex() != list.ListCount() - 1)
        list.RemoveItem(k);
    list.SetListIndex(k + 1);
    return 0;
}

// Removes every entry with no text at all; an entry of spaces stays. Returns how many went.
template <typename List>
int ClearBlanks(List& list)
{
    int removed = 0;
    for (int i = list.ListCount() - 1; i >= 0; --i) {
        if (list.List(i).isEmpty() && list.RemoveItem(i))
            ++removed;
    }
    return removed;
}
