#pragma once

#include <QListWidget>

// A list control with the classic list-box interface: entries by position, one current
// entry (-1 for none), optional sorting and check boxes, and a horizontal scroll extent.
class ListBox : public QListWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListBox)
public:
    explicit ListBox(QWidget* parent = nullptr);

    void setSorted(bool sorted) { m_sorted = sorted; }
    bool isSorted() const { return m_sorted; }
    void setCheckBoxes(bool on) { m_checkBoxes = on; }

    int ListCount() const { return count(); }
    QString List(int index) const;
    // Appends, or inserts at index; a sorted list places the entry in its own order.
    // Returns false when the index lies outside 0..ListCount().
    bool AddItem(const QString& text, int index = -1);
    bool RemoveItem(int index);
    void Clear();
    int ListIndex() const { return currentRow(); }
    // Returns false (and changes nothing) for an index outside -1..ListCount()-1.
    bool SetListIndex(int index);
    bool Selected(int index) const;
    void SetSelected(int index, bool on);
    QStringList Items() const;

    int horizontalExtent() const { return m_extent; }
    void setHorizontalExtent(int pixels);

signals:
    // The current entry changed, by the user or by the program.
    void Click();

private:
    int m_extent = 0;
    bool m_sorted = false;
    bool m_checkBoxes = false;
};
