#pragma once

#include <QAbstractButton>
#include <QIcon>

// A picture that takes clicks and shows a tool tip, with no caption; the hand cursor over it.
class ImageButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageButton)
public:
    explicit ImageButton(const QString& picture, const QString& toolTip, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QIcon m_picture;
    bool m_hover = false;
};
