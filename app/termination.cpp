/*
 * Turns SIGTERM and SIGINT into a window close. The signal handler only writes one byte into one
 * end of a socket pair. A QSocketNotifier on the other end wakes the event loop, drains the byte
 * and closes the window there. If the socket pair cannot be made, no handlers are installed and
 * the signals keep their default action.
 */
#include "termination.h"

#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int s_signalPipe[2] = {-1, -1};

void Note(int)
{
    // Only a write is safe in a signal handler; the event loop does the rest.
    const char byte = 1;
    // s_signalPipe[0] is the write end and s_signalPipe[1] the end the notifier watches; swapping
    // them breaks the wake-up.
    [[maybe_unused]] const ssize_t written = ::write(s_signalPipe[0], &byte, 1);
}

} // namespace

void CloseOnTerminationSignals(QWidget* window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_signalPipe) != 0)
        return;
    // Parented to window, so the notifier is deleted along with it.
    auto* notifier = new QSocketNotifier(s_signalPipe[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(s_signalPipe[1], &byte, 1);
        window->close();
    });
    struct sigaction action = {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}
