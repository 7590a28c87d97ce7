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
    // The entry the user (or the program) selected; -1 for none. Focus alone selects nothing,
    // though Qt then gives the list a current row.
    int ListIndex() const;
    // Returns false (and changes nothing) for an index outside -1..ListCount()-1.
    bool SetListIndex(int index);
    bool Selected(int index) const;
    void SetSelected(int index, bool on);
    QStringList Items() const;

    int horizontalExtent() const { return m_extent; }
    void setHorizontalExtent(int pixels);
    // The width every entry is laid out at: the extent, or the widest entry when that is wider,
    // so the end of any entry can be scrolled into view.
    int entryWidth() const;

signals:
    // ListIndex changed, by the user or by the program.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void emitClickOnChange();

    int m_lastIndex = -1;
    int textWidth(const QString& text) const;

    int m_extent = 0;
    // Widest text seen; -1 when an entry went and it must be measured again.
    mutable int m_widestText = 0;
    bool m_sorted = false;
    bool m_checkBoxes = false;
};
