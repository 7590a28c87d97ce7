#pragma once

#include <QListView>
#include <QTimer>

class QStringListModel;

// A list control with the classic list-box interface over a model: entries by position, one
// selected entry (-1 for none), check boxes where the model has them, and a horizontal
// scroll extent. By default it shows a list of texts of its own; setListModel makes it one
// view of a model that other views share.
class ListBox : public QListView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListBox)
public:
    explicit ListBox(QWidget* parent = nullptr);

    // Shows model instead of the list's own texts; List() and Items() read textRole.
    void setListModel(QAbstractItemModel* model, int textRole = Qt::DisplayRole);

    int ListCount() const;
    QString List(int index) const;
    // On the list's own texts only: appends, or inserts at index. False for an index outside
    // 0..ListCount(), or when the list shows a shared model.
    bool AddItem(const QString& text, int index = -1);
    bool RemoveItem(int index);
    void Clear();
    // The entry the user (or the program) selected; -1 for none. Focus alone selects nothing.
    int ListIndex() const;
    // Returns false (and changes nothing) for an index outside -1..ListCount()-1.
    bool SetListIndex(int index);
    // With nothing selected, selects the current entry, or the first when there is none, so a
    // key that acts on the selected entry has one. False for an empty list.
    bool SelectForKey();
    // Ticked, in a list with check boxes; else selected.
    bool Selected(int index) const;
    void SetSelected(int index, bool on);
    QStringList Items() const;

    // Lets an entry be dragged to a new place and files be dropped on the list; what a drop
    // does is the model's to say.
    void setEntryDrops(bool on);
    // Lets entries be dragged out, to be copied; the list takes no drops and never scrolls
    // itself while a drag or a press crosses its edge.
    void setDragOut();

    // Entries for which the model's role is true are drawn in the disabled text colour.
    void setGreyedRole(int role) { m_greyedRole = role; }
    int greyedRole() const { return m_greyedRole; }

    int horizontalExtent() const { return m_extent; }
    void setHorizontalExtent(int pixels);
    // The width every entry is laid out at: the extent, or the widest entry when that is wider,
    // so the end of any entry can be scrolled into view.
    int entryWidth() const;

signals:
    // ListIndex changed, by the user or by the program.
    void Click();
    // An entry was double-clicked.
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void emitClickOnChange();
    // The row a drop at pos goes before; -1 for the end.
    int dropRowAt(QPoint pos) const;
    bool hasCheckBoxes() const;
    bool ownTexts() const;
    int textWidth(const QString& text) const;
    void measureRows(int first, int last);
    int widestText(int first, int last) const;
    void forgetWidest();
    // Measures the rows not yet measured: at once when they are few, a slice per turn of the
    // event loop when they are many, so a long list never holds the window.
    void measureRest() const;
    void measureSlice();

    QStringListModel* m_texts;
    int m_textRole = Qt::DisplayRole;
    int m_greyedRole = -1;
    int m_lastIndex = -1;
    int m_extent = 0;
    // Widest text of the rows measured, which are the first m_measured.
    mutable int m_widestText = 0;
    mutable int m_measured = 0;
    mutable QTimer m_measuring;
};
