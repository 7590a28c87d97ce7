#pragma once

#include <QFocusFrame>

// Follows the keyboard focus within one window and rings the control that has it, so the focus
// shows in every style, on lists and text boxes too. Image buttons draw their own.
class FocusRing final : public QFocusFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusRing)
public:
    explicit FocusRing(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
};
