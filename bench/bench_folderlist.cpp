// Showing a folder of 100,000 tracks in the real main window, offscreen: (g) the time until
// the track list is painted full against a bare readdir and case-folded sort of the same
// folder, and (h) the longest the event loop goes without turning meanwhile; then Add when every ticked file is already
// in the playlist, at 10,000 and 100,000 entries, and how its time grows.
#include "benchdocuments.h"
#include "benchsupport.h"
#include "folderlist.h"
#include "frmvarev.h"
#include "imagebutton.h"
#include "listbox.h"
#include "nativepath.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <dirent.h>
#include <unistd.h>
#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

constexpr int kRounds = 5;

bool MakeFolder(const QString& folder, int files)
{
    QDir().mkpath(folder);
    for (int i = 0; i < files; ++i) {
        // Mixed letter case, so the sort has real work.
        QFile file(QStringLiteral("%1/%2rack %3.mp3").arg(folder, i % 2 ? "T" : "t").arg((i * 7919) % files, 6, 10, QChar('0')));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

// The least a listing does: read the names, then sort them by their case-folded text.
std::vector<QString> BareListing(const QByteArray& folder)
{
    std::vector<QString> names;
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            names.push_back(QString::fromUtf8(entry->d_name).toCaseFolded());
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}


// Records the longest gap between turns of the event loop.
class StallMeter final {
public:
    StallMeter()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.restart());
        });
    }
    void start()
    {
        m_longest = 0;
        m_queuedAtStart = RunQueueMs();
        m_clock.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        m_queued = RunQueueMs() - m_queuedAtStart;
        return std::max(m_longest, m_clock.elapsed());
    }
    // How long the window's thread waited for a processor between start and stop.
    double queuedMs() const { return m_queued; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
    double m_queuedAtStart = 0;
    double m_queued = 0;
};

// Calls then() from the event loop once the window's folder listing is in.
void WhenListed(const frmVarev& window, std::function<void()> then)
{
    auto* poll = new QTimer;
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, &window, then = std::move(then)] {
        if (window.listingFolder())
            return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start();
}

// Calls then() from the event loop once the list has painted (again).
void WhenPainted(ListBox* list, std::function<void()> then)
{
    struct Filter final : QObject {
        std::function<void()> then;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && then) {
                watched->removeEventFilter(this);
                // After the paint event has been handled.
                QTimer::singleShot(0, this, [this] {
                    std::exchange(then, {})();
                    deleteLater();
                });
            }
            return false;
        }
    };
    auto* filter = new Filter;
    filter->then = std::move(then);
    list->viewport()->installEventFilter(filter);
    // The last rows may have been painted before the listing was seen to end; without a paint
    // still to come the wait would never end.
    list->viewport()->update();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root;
    BenchDocuments documents(root.filePath("docs"));
    QDir().mkpath(root.filePath("docs"));
    const QString big = root.filePath("big");
    const QString small = root.filePath("small");
    const QString empty = root.filePath("empty");
    QDir().mkpath(empty);
    if (!MakeFolder(big, 100000) || !MakeFolder(small, 10000)) {
        std::fprintf(stderr, "cannot make the folders\n");
        return 1;
    }

    double startLoad[3] = {0, 0, 0};
    ::getloadavg(startLoad, 3);
    std::printf("machine: %ld processors online, load average %.2f at the start\n", ::sysconf(_SC_NPROCESSORS_ONLN),
                startLoad[0]);
    std::vector<qint64> bare;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        const auto names = BareListing(QFile::encodeName(big));
        bare.push_back(clock.elapsed());
        if (names.size() != 100000)
            return 1;
    }

    QDir::setCurrent(empty);
    frmVarev window;
    window.Form_Load();
    auto* dir = window.findChild<FolderList*>("Dir1");
    auto* list = window.findChild<ListBox*>("List1");
    auto* selectAll = window.findChild<QWidget*>("chkSelect");
    auto* add = window.findChild<ImageButton*>("cmdAdd");
    StallMeter stalls;
    std::vector<qint64> shown;
    std::vector<qint64> stallsSeen;
    std::vector<double> queued;
    QElapsedTimer clock;
    double seconds[2] = {};
    int status = 0;

    // Every step runs from the event loop, as a user's clicks would.
    std::function<void(int)> addRound = [&](int index) {
        if (index == 2) {
            std::printf("Add of all duplicates, 10,000:  %8.1f ms\n", seconds[0] * 1e3);
            std::printf("Add of all duplicates, 100,000: %8.1f ms\n", seconds[1] * 1e3);
            std::printf("growth exponent:                %8.2f  (aim: about 1, linear)\n",
                        std::log(seconds[1] / seconds[0]) / std::log(10.0));
            QCoreApplication::quit();
            return;
        }
        // Add with every ticked file already in the playlist.
        window.findChild<ImageButton*>("cmdClear")->click();
        dir->SetPath(index == 0 ? small : big);
        WhenListed(window, [&, index] {
            QMetaObject::invokeMethod(selectAll, "click");
            add->click();
            QElapsedTimer addClock;
            addClock.start();
            add->click();
            seconds[index] = addClock.nsecsElapsed() / 1e9;
            addRound(index + 1);
        });
    };
    std::function<void(int)> showRound = [&](int round) {
        if (round == kRounds) {
            std::printf("folder of 100,000 tracks, best of %d rounds\n", kRounds);
            const auto median = [](std::vector<qint64> values) {
                std::sort(values.begin(), values.end());
                return values[values.size() / 2];
            };
            const qint64 bestBare = *std::min_element(bare.begin(), bare.end());
            const qint64 bestShown = *std::min_element(shown.begin(), shown.end());
            std::printf("bare readdir and case-folded sort: %6lld ms (median %lld)\n",
                        static_cast<long long>(bestBare), static_cast<long long>(median(bare)));
            std::printf("until the track list shows full:   %6lld ms (median %lld)\n",
                        static_cast<long long>(bestShown), static_cast<long long>(median(shown)));
            std::printf("(g) shown / bare:                  %6.2f best (%.2f median); aim at most 2.0: %s\n",
                        double(bestShown) / double(bestBare), double(median(shown)) / double(median(bare)),
                        bestShown <= 2 * bestBare ? "met" : "NOT met");
            const auto worst = std::max_element(stallsSeen.begin(), stallsSeen.end());
            const qint64 worstStall = *worst;
            std::printf("(h) longest stall of the window:   %6lld ms worst (median %lld); aim at most 50: %s\n",
                        static_cast<long long>(worstStall), static_cast<long long>(median(stallsSeen)),
                        worstStall <= 50 ? "met" : "NOT met");
            std::printf("    in that round the window's thread waited %.1f ms for a processor; rounds:",
                        queued[std::size_t(worst - stallsSeen.begin())]);
            for (std::size_t i = 0; i < stallsSeen.size(); ++i)
                std::printf(" %lld ms (%.0f waiting)", static_cast<long long>(stallsSeen[i]), queued[i]);
            double load[3] = {0, 0, 0};
            ::getloadavg(load, 3);
            std::printf("\n    load average %.2f at the end\n", load[0]);
            addRound(0);
            return;
        }
        dir->SetPath(empty);
        WhenListed(window, [&, round] {
            stalls.start();
            clock.start();
            dir->SetPath(big);
            WhenListed(window, [&, round] {
                WhenPainted(list, [&, round] {
                    shown.push_back(clock.elapsed());
                    stallsSeen.push_back(stalls.stop());
                    queued.push_back(stalls.queuedMs());
                    if (list->ListCount() != 100000) {
                        status = 1;
                        QCoreApplication::quit();
                        return;
                    }
                    showRound(round + 1);
                });
            });
        });
    };
    // The window's first paints after it is shown (its backing store, the X server's first
    // copies) cost the same for a folder of any size: a smaller folder is opened first, as a
    // user's first click would, so that the rounds time what the 100,000 files add.
    QTimer::singleShot(0, [&] {
        dir->SetPath(small);
        WhenListed(window, [&] { WhenPainted(list, [&] { showRound(0); }); });
    });
    const int loop = QApplication::exec();
    return status != 0 ? status : loop;
}
