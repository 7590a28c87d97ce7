#pragma once

#include <QAbstractButton>
#include <QIcon>

#include <initializer_list>

class QAbstractItemView;
class QKeySequence;

// A picture that takes clicks and shows a tool tip, with no caption; the hand cursor over it.
// It is reached with Tab and pressed with Space or Enter; a screen reader names it by its tool tip.
class ImageButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageButton)
public:
    explicit ImageButton(const QString& picture, const QString& toolTip, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QIcon m_picture;
    bool m_hover = false;
};

// Presses button when key is pressed in list while one of its entries is selected, so a key
// does exactly what the button does and nothing when there is nothing to act on.
void PressOnListKey(QAbstractItemView* list, const QKeySequence& key, ImageButton* button);

// The keyboard path through a window: its named controls chained in the Tab order given, and
// Delete, Ctrl+Up and Ctrl+Down in the named playlist pressing cmdRemove, cmdUp and cmdDown.
void ChainTabOrder(QWidget* window, std::initializer_list<const char*> names);
void ConnectPlaylistKeys(QWidget* window, const char* list);
