#pragma once

#include <QLabel>

// A picture that reports clicks; unlike an image button it keeps the normal pointer.
class AboutPicture final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutPicture)
public:
    explicit AboutPicture(const QString& picture, const QSize& size, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
