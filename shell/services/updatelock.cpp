/*
 * Shows the wait cursor for an Hourglass's lifetime, and suspends painting of at most one window
 * at a time, kept in file-level state until LockWindowUpdate(nullptr) turns it back on.
 */
#include "updatelock.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

Hourglass::Hourglass()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass()
{
    QGuiApplication::restoreOverrideCursor();
}

namespace {
QPointer<QWidget> g_locked;
bool g_lockHeld = false;
}

bool LockWindowUpdate(QWidget* window)
{
    if (!window) {
        // The QPointer has become null if the locked window was destroyed, so release then only
        // clears the state.
        if (g_locked)
            g_locked->setUpdatesEnabled(true);
        g_locked = nullptr;
        g_lockHeld = false;
        return true;
    }
    if (g_lockHeld)
        return false;
    window->setUpdatesEnabled(false);
    g_locked = window;
    g_lockHeld = true;
    return true;
}

QWidget* LockedWindow() { return g_locked; }
