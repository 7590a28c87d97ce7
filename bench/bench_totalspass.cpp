// The totals passes of the real windows under an X server, each figure a ratio against a
// baseline measured in the same run, on a corpus of real MP3 files made here:
//   (a) warm: the main window's folder pass against a bare single-threaded loop of refresh;
//   (b) cold: the same pass against the floor loop (open, read 4096 bytes, fstat, close);
//   (c) the editor loading a 10,000-entry playlist while shown against while hidden;
//   (e) the longest time the event loop went without turning during any of them.
//   (d), the command-line reader, is bench_readahead's.
#include "benchsupport.h"
#include "clsMP3time.h"
#include "displayformat.h"
#include "folderlist.h"
#include "frmplaylist.h"
#include "frmvarev.h"
#include "benchdocuments.h"
#include "localeseparators.h"
#include "mp3corpus.h"
#include "playlisttotals.h"
#include "readahead.h"

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kArtists = 100;
constexpr int kAlbums = 10;
constexpr int kTracks = 10;
constexpr int kWarmRounds = 5;
constexpr int kColdRounds = 5;
constexpr int kEditorRounds = 5;
constexpr double kLoopAimMs = 16;
constexpr qint64 kGiveUpMs = 120000;

using Totals = RunningTotals;

double ProcessorMs()
{
    rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct LoopRun {
    double ms = 0;           // from the start call to the end of the work
    double startMs = 0;      // the start call alone, during which the loop cannot turn
    double worstGapMs = 0;   // the longest time between two turns of the loop
    double worstJobGapMs = 0;  // the same, leaving out the start call
    double processorMs = 0;  // all threads of the process
    double majorFaults = 0;  // pages the window's thread had to wait for the disk to bring in
    double runQueueMs = 0;   // how long the window's thread was ready to run but had no processor
};


double MajorFaults()
{
    rusage usage;
    ::getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_majflt);
}

// Runs check on every event of one type that reaches the watched object.
class EventHook final : public QObject {
public:
    EventHook(QEvent::Type type, std::function<void()> check) : m_type(type), m_check(std::move(check)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_check();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_check;
};

// Calls start from inside the event loop and runs the loop until done holds. A 1 ms timer
// records the gaps between its firings, which is how long the loop went without turning,
// and checks done; an event of watchType on watched checks it too, so that end is seen at once.
LoopRun RunOnLoop(const std::function<void()>& start, const std::function<bool()>& done,
                  QObject* watched = nullptr, QEvent::Type watchType = QEvent::None)
{
    LoopRun run;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    qint64 startedAt = -1;
    qint64 lastTurn = 0;
    qint64 startReturnedAt = -1;
    qint64 worstGap = 0;
    qint64 worstJobGap = 0;
    double processorBefore = 0;
    double faultsBefore = 0;
    double queuedBefore = 0;
    bool ended = false;
    const auto check = [&] {
        if (startedAt < 0 || ended || !done())
            return;
        ended = true;
        const qint64 now = clock.nsecsElapsed();
        run.ms = static_cast<double>(now - startedAt) / 1e6;
        run.processorMs = ProcessorMs() - processorBefore;
        run.majorFaults = MajorFaults() - faultsBefore;
        run.runQueueMs = RunQueueMs() - queuedBefore;
        worstGap = std::max(worstGap, now - lastTurn);
        worstJobGap = std::max(worstJobGap, now - std::max(lastTurn, startReturnedAt));
        loop.quit();
    };
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (startReturnedAt >= 0) {
            worstGap = std::max(worstGap, now - lastTurn);
            worstJobGap = std::max(worstJobGap, now - std::max(lastTurn, startReturnedAt));
        }
        lastTurn = now;
        check();
        if (!ended && now / 1000000 > kGiveUpMs) {
            std::fprintf(stderr, "the work did not end within %lld s\n", kGiveUpMs / 1000);
            std::exit(1);
        }
    });
    EventHook hook(watchType, check);
    if (watched != nullptr)
        watched->installEventFilter(&hook);
    QTimer::singleShot(0, &loop, [&] {
        processorBefore = ProcessorMs();
        faultsBefore = MajorFaults();
        queuedBefore = RunQueueMs();
        startedAt = clock.nsecsElapsed();
        lastTurn = startedAt;
        start();
        startReturnedAt = clock.nsecsElapsed();
        run.startMs = static_cast<double>(startReturnedAt - startedAt) / 1e6;
        check();
    });
    probe.start();
    loop.exec();
    if (watched != nullptr)
        watched->removeEventFilter(&hook);
    run.worstGapMs = static_cast<double>(worstGap) / 1e6;
    run.worstJobGapMs = static_cast<double>(worstJobGap) / 1e6;
    return run;
}

// Lets the window finish what follows a pass (its last paint) before the next measurement.
void Settle(int ms = 40)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Fail(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

void WaitExposed(QWidget& widget)
{
    for (int waited = 0; waited < 5000; waited += 10) {
        if (widget.windowHandle() != nullptr && widget.windowHandle()->isExposed())
            return;
        Settle(10);
    }
    Fail("the window " + widget.objectName().toStdString() + " was never exposed");
}

void ExpectText(const QWidget& window, const char* name, const QString& expected)
{
    const auto* label = window.findChild<QLabel*>(QLatin1String(name));
    if (label == nullptr || label->text() != expected)
        Fail(std::string(name) + " shows \"" + (label ? label->text().toStdString() : "?") + "\", expected \""
             + expected.toStdString() + "\"");
}

template <typename T>
T* Control(const QWidget& window, const char* name)
{
    T* control = window.findChild<T*>(QLatin1String(name));
    if (control == nullptr)
        Fail(std::string("no control ") + name);
    return control;
}

// The main window, driven through its controls as the user drives it.
class MainWindow final {
public:
    explicit MainWindow(frmVarev& window)
        : m_window(window), m_totals(Control<QPushButton>(window, "cmdAddTimes")),
          m_folders(Control<FolderList>(window, "Dir1"))
    {
    }

    // A click on Totals, to the button's coming back at the end of the pass.
    LoopRun TotalsPass()
    {
        return RunOnLoop([this] { m_totals->click(); }, [this] { return passDone(); }, m_totals, QEvent::EnabledChange);
    }

    // Opens a folder and lets the pass that the change of folder starts run to its end. The
    // listing comes first, and the pass starts on the turn after it, so both are waited for:
    // a timed click while that pass still runs would find the button disabled.
    void Open(const std::filesystem::path& folder)
    {
        if (!m_folders->SetPath(QString::fromStdString(folder.string())))
            Fail("cannot open " + folder.string());
        RunOnLoop([] {}, [this] { return !m_window.listingFolder(); });
        Settle(5);
        RunOnLoop([] {}, [this] { return passDone(); });
    }

private:
    bool passDone() const { return m_totals->isEnabled() && !m_window.totalsRunning(); }

    frmVarev& m_window;
    QPushButton* m_totals;
    FolderList* m_folders;
};

LoopRun EditorLoad(frmPlaylist& editor, const QString& listsDir, const QString& playlist)
{
    return RunOnLoop(
        [&] {
            if (!editor.LoadPlaylist(listsDir, playlist, QStringLiteral("Every Track")))
                Fail("the editor could not load " + playlist.toStdString());
        },
        [&editor] { return !editor.totalsRunning(); });
}

struct EditorRuns {
    std::vector<LoopRun> hidden;
    std::vector<LoopRun> shown;
};

// (c) Two editors, as the main window's Edit makes them, load one playlist of every file in
// turn; only one is on screen.
EditorRuns MeasureEditor(frmVarev& window, const std::vector<std::string>& files, const Totals& expected)
{
    const QString listsDir = Control<QLineEdit>(window, "txtDir")->text();
    const QString playlist = listsDir + QStringLiteral("Every Track.m3u");
    QByteArray text;
    for (const std::string& path : files)
        text += QByteArray::fromStdString(path) + "\r\n";
    QFile out(playlist);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush())
        Fail("cannot write the playlist");
    out.close();

    const std::unique_ptr<frmPlaylist> hidden = std::make_unique<frmPlaylist>(&window);
    const std::unique_ptr<frmPlaylist> shown = std::make_unique<frmPlaylist>(&window);
    shown->show();
    WaitExposed(*shown);
    // First loads fill both lists, so that every timed load replaces a full list.
    EditorLoad(*hidden, listsDir, playlist);
    EditorLoad(*shown, listsDir, playlist);
    Settle();
    EditorRuns runs;
    for (int round = 0; round < kEditorRounds; ++round) {
        runs.hidden.push_back(EditorLoad(*hidden, listsDir, playlist));
        Settle();
        runs.shown.push_back(EditorLoad(*shown, listsDir, playlist));
        Settle();
    }
    const PlaylistTotalsCaptions captions = MakePlaylistTotalsCaptions(
        {expected.seconds, expected.bytes}, static_cast<int>(files.size()), CurrentSeparators());
    for (const frmPlaylist* editor : {hidden.get(), shown.get()}) {
        ExpectText(*editor, "lblTimeTotal2", captions.time);
        ExpectText(*editor, "lblSize2", captions.size);
        ExpectText(*editor, "lblTracks", captions.tracks);
    }
    return runs;
}

// Moves the files (same inodes, same blocks) into one folder, in the same order.
std::vector<std::string> GatherInto(const std::filesystem::path& folder, const std::vector<std::string>& files)
{
    std::filesystem::create_directories(folder);
    std::vector<std::string> moved;
    for (const std::string& path : files) {
        const std::filesystem::path from(path);
        const std::filesystem::path album = from.parent_path();
        const std::filesystem::path to = folder
            / (album.parent_path().filename().string() + " - " + album.filename().string() + " - "
               + from.filename().string());
        std::filesystem::rename(from, to);
        moved.push_back(to.string());
    }
    return moved;
}

// Whether the cache could be emptied; only root may.
bool DropCaches()
{
    ::sync();
    std::FILE* control = std::fopen("/proc/sys/vm/drop_caches", "w");
    if (control == nullptr)
        return false;
    const bool written = std::fputs("3\n", control) >= 0;
    return std::fclose(control) == 0 && written;
}

LoopRun Timed(const std::function<void()>& run)
{
    LoopRun timed;
    const double processorBefore = ProcessorMs();
    timed.ms = Seconds(run) * 1e3;
    timed.processorMs = ProcessorMs() - processorBefore;
    return timed;
}

using Field = double LoopRun::*;

double Best(const std::vector<LoopRun>& runs, Field field = &LoopRun::ms)
{
    double best = 1e300;
    for (const LoopRun& run : runs)
        best = std::min(best, run.*field);
    return best;
}

double Median(const std::vector<LoopRun>& runs, Field field = &LoopRun::ms)
{
    std::vector<double> values;
    for (const LoopRun& run : runs)
        values.push_back(run.*field);
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double Worst(const std::vector<LoopRun>& runs, Field field)
{
    double worst = 0;
    for (const LoopRun& run : runs)
        worst = std::max(worst, run.*field);
    return worst;
}

double Sum(const std::vector<LoopRun>& runs)
{
    double sum = 0;
    for (const LoopRun& run : runs)
        sum += run.ms;
    return sum;
}

void PrintTimes(const char* label, const std::vector<LoopRun>& runs)
{
    std::printf("    %-30s %8.1f ms (median %6.1f), processor %6.1f ms (median, all threads)\n", label, Best(runs),
                Median(runs), Median(runs, &LoopRun::processorMs));
}

void Verdict(const char* figure, const std::vector<LoopRun>& measured, const std::vector<LoopRun>& baseline, double aim)
{
    const double ratio = Best(measured) / Best(baseline);
    std::printf("    %s: %.2fx best (%.2fx median); aim at most %.2fx: %s\n", figure, ratio,
                Median(measured) / Median(baseline), aim, ratio <= aim ? "met" : "NOT met");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // The windows are laid out for the 8-point interface font the program sets.
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    char pattern[] = "/tmp/duvorode-totalspass-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path root(pattern);
    QElapsedTimer making;
    making.start();
    const Mp3Corpus corpus = MakeMp3Corpus(root / "Music",
                                           {DUVORODE_FIXTURES "/mpeg1_l3_32k_44100_joint.mp3",
                                            DUVORODE_FIXTURES "/mpeg1_l3_32k_48000_mono.mp3",
                                            DUVORODE_FIXTURES "/mpeg2_l3_24k_22050_stereo.mp3",
                                            DUVORODE_FIXTURES "/mpeg25_l3_8k_11025_joint.mp3"},
                                           kArtists, kAlbums, kTracks);
    const std::size_t files = corpus.files.size();
    std::filesystem::create_directories(root / "Documents");
    BenchDocuments documents(QString::fromStdString((root / "Documents").string()));
    QDir::setCurrent(QString::fromStdString(root.string()));

    double load[3] = {0, 0, 0};
    ::getloadavg(load, 3);
    std::printf("corpus: %zu files in %zu Artist/Album folders, %d with an ID3v2 tag past 4 KiB (made in %.1f s)\n",
                files, corpus.albums.size(), corpus.taggedPastHead, static_cast<double>(making.elapsed()) / 1e3);
    std::printf("platform: %s; %ld processors online, load average %.2f at the start\n",
                qPrintable(QGuiApplication::platformName()), ::sysconf(_SC_NPROCESSORS_ONLN), load[0]);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::printf("    not an X server: the windows' figures are not those of a real display\n");

    frmVarev window;
    window.Form_Load();
    WaitExposed(window);
    MainWindow browser(window);
    const Totals expected = BareRefreshLoop(corpus.files);

    const EditorRuns editor = MeasureEditor(window, corpus.files, expected);

    // Album by album, as a user browses: each folder's pass clicked once.
    std::vector<LoopRun> albumPasses;
    for (const std::filesystem::path& album : corpus.albums) {
        browser.Open(album);
        albumPasses.push_back(browser.TotalsPass());
    }
    Settle();
    const LoopRun albumBare = Timed([&] { Keep(BareRefreshLoop(corpus.files)); });

    // One folder pass sees every file.
    const std::vector<std::string> paths = GatherInto(root / "Music" / "All Albums", corpus.files);
    browser.Open(root / "Music" / "All Albums");
    Settle();

    // (a) warm; rounds interleave the two, so that other work on the machine weighs on both.
    std::vector<LoopRun> bareLoops;
    std::vector<LoopRun> warmPasses;
    for (int round = 0; round < kWarmRounds; ++round) {
        bareLoops.push_back(Timed([&] { Keep(BareRefreshLoop(paths)); }));
        warmPasses.push_back(browser.TotalsPass());
        Settle();
    }
    const DisplaySeparators sep = CurrentSeparators();
    ExpectText(window, "lblTimeTotal", QStringLiteral("Total Time: ") + QString::fromStdString(FormatTotalTime(expected.seconds, sep)));
    ExpectText(window, "lblSize", QStringLiteral("Total Size: ") + QString::fromStdString(FormatTotalSize(expected.bytes, sep)));

    // (b) cold: page, directory and inode caches emptied before every run. The read-ahead
    // alone, without the window, tells the engine's share from the window's.
    std::vector<LoopRun> floorLoops;
    std::vector<LoopRun> coldPasses;
    std::vector<LoopRun> coldReadAheads;
    const bool cold = DropCaches();
    long sink = 0;
    for (int round = 0; cold && round < kColdRounds; ++round) {
        DropCaches();
        floorLoops.push_back(Timed([&] { sink += Floor(paths); }));
        Settle();
        DropCaches();
        coldPasses.push_back(browser.TotalsPass());
        Settle();
        DropCaches();
        coldReadAheads.push_back(Timed([&] {
            ReadAhead reads(paths);
            for (ReadAheadResult result; reads.next(result);)
                sink += result.analyser.FileSize();
        }));
    }
    Keep(sink);

    ::getloadavg(load, 3);
    std::printf("load average %.2f at the end (other work on the machine skews wall times)\n", load[0]);

    std::printf("\n(a) warm cache, one folder pass over all %zu files (moved into one folder), best of %d\n", files,
                kWarmRounds);
    PrintTimes("bare refresh loop, 1 thread:", bareLoops);
    PrintTimes("window's folder pass:", warmPasses);
    Verdict("pass / bare loop", warmPasses, bareLoops, 0.7);
    std::printf("    processor time, pass / bare loop: %.2fx (medians), what the wall ratio tends to on a busy machine\n",
                Median(warmPasses, &LoopRun::processorMs) / Median(bareLoops, &LoopRun::processorMs));
    std::printf("    album by album instead (%zu folders, one clicked pass each, summed): %.1f ms against a bare loop "
                "of %.1f ms, %.2fx (no aim)\n",
                albumPasses.size(), Sum(albumPasses), albumBare.ms, Sum(albumPasses) / albumBare.ms);

    std::printf("\n(b) cold cache, the same folder pass, best of %d\n", kColdRounds);
    if (!cold) {
        std::printf("    skipped: the page cache cannot be dropped here (needs root)\n");
    } else {
        PrintTimes("floor loop, 1 thread:", floorLoops);
        PrintTimes("window's folder pass:", coldPasses);
        Verdict("pass / floor loop", coldPasses, floorLoops, 0.45);
        PrintTimes("read-ahead alone, no window:", coldReadAheads);
        std::printf("    read-ahead alone / floor loop: %.2fx best (no aim)\n", Best(coldReadAheads) / Best(floorLoops));
    }

    std::printf("\n(c) the editor loading a %zu-entry playlist, from LoadPlaylist to the totals' end, best of %d\n",
                files, kEditorRounds);
    PrintTimes("hidden:", editor.hidden);
    PrintTimes("shown:", editor.shown);
    std::printf("    of which LoadPlaylist itself (medians): hidden %.1f ms, shown %.1f ms\n",
                Median(editor.hidden, &LoopRun::startMs), Median(editor.shown, &LoopRun::startMs));
    Verdict("shown / hidden", editor.shown, editor.hidden, 1.1);

    std::printf("\n(e) the longest time the event loop went without turning (1 ms timer), aim at most %.0f ms\n",
                kLoopAimMs);
    std::printf("    %-28s %10s %20s %20s %14s %22s\n", "", "worst gap", "the starting call", "gap after the call",
                "major faults", "waiting for a processor");
    const std::pair<const char*, const std::vector<LoopRun>*> phases[] = {
        {"(a) warm folder pass", &warmPasses},   {"(b) cold folder pass", &coldPasses},
        {"(c) editor load, hidden", &editor.hidden}, {"(c) editor load, shown", &editor.shown},
        {"album-by-album passes", &albumPasses},
    };
    double worst = 0;
    for (const auto& [name, runs] : phases) {
        if (runs->empty())
            continue;
        std::printf("    %-28s %7.1f ms %17.1f ms %17.1f ms %14.0f %19.1f ms\n", name, Worst(*runs, &LoopRun::worstGapMs),
                    Worst(*runs, &LoopRun::startMs), Worst(*runs, &LoopRun::worstJobGapMs),
                    Worst(*runs, &LoopRun::majorFaults), Worst(*runs, &LoopRun::runQueueMs));
        worst = std::max(worst, Worst(*runs, &LoopRun::worstGapMs));
    }
    std::printf("    worst: %.1f ms; aim at most %.0f ms: %s\n", worst, kLoopAimMs, worst <= kLoopAimMs ? "met" : "NOT met");

    std::filesystem::remove_all(root);
    return 0;
}
