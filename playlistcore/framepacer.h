#pragma once

#include <QElapsedTimer>

// Running figures change after every file, but painting them that often would make painting
// most of a pass: they are painted at the screen's pace instead.
class FramePacer final {
public:
    // True at most once per frame: the caller paints now.
    bool due()
    {
        constexpr qint64 kFrameMs = 16;
        if (m_clock.isValid() && m_clock.elapsed() < kFrameMs)
            return false;
        m_clock.restart();
        return true;
    }

private:
    QElapsedTimer m_clock;
};
