#pragma once

#include <QString>
#include <QStringList>

// An in-memory list with the list-box interface: entries by position and one current
// entry (-1 for none). Inserting at or before the current entry moves it down with its
// text; removing the current entry leaves none current.
class TextList final {
public:
    TextList() = default;
    explicit TextList(QStringList entries, int current = -1)
        : m_entries(std::move(entries)), m_current(current) {}

    int ListCount() const { return static_cast<int>(m_entries.size()); }
    QString List(int index) const { return m_entries.value(index); }
    // Appends (index -1), or inserts at index; false for an index outside 0..ListCount().
    bool AddItem(const QString& text, int index = -1);
    bool RemoveItem(int index);
    void Clear();
    int ListIndex() const { return m_current; }
    // False (and nothing changes) for an index outside -1..ListCount()-1.
    bool SetListIndex(int index);
    const QStringList& Items() const { return m_entries; }

private:
    QStringList m_entries;
    int m_current = -1;
};
