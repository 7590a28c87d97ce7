#pragma once

#include <QAbstractButton>
#include <QCursor>
#include <QIcon>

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

// Cursor 101: the pointing hand shown over image buttons, hot spot at the fingertip (6, 0).
const QCursor& HandCursor();
