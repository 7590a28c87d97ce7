#pragma once

class QWidget;

// The busy cursor for a scope; restored on every path.
class Hourglass final {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// Suspends painting of one window at a time; LockWindowUpdate(nullptr) releases it.
// A request while another window is locked is refused (false).
bool LockWindowUpdate(QWidget* window);
QWidget* LockedWindow();

// Holds the lock for a scope, so it is released on every path.
class ScopedUpdateLock final {
public:
    explicit ScopedUpdateLock(QWidget* window) : m_held(LockWindowUpdate(window)) {}
    ~ScopedUpdateLock()
    {
        if (m_held)
            LockWindowUpdate(nullptr);
    }
    ScopedUpdateLock(const ScopedUpdateLock&) = delete;
    ScopedUpdateLock& operator=(const ScopedUpdateLock&) = delete;

private:
    bool m_held;
};
