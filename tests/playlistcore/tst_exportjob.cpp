/*
 * Tests the planning and copying of a playlist's tracks into a target folder, and the playlist
 * written there. Each test gets a fresh temporary folder from init, with a music source folder and
 * a stick target, and cleanup removes it. Most tests call PlanExport and then RunExport directly
 * on the test thread. ExportSteps callbacks let a test cancel, remove the target or change a
 * source partway through a copy. The last three tests drive ExportJob on the global thread pool
 * and watch its signals instead. Outcomes are checked against the target listing, the playlist
 * bytes, ExportResult fields and the ExportSummary text.
 */
#include "exportjob.h"
#include "exporttarget.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Copying a playlist's files into a folder: the plan, the copies, the playlist written there,
// and what is left on the device when the copying is cancelled or fails.
class tst_ExportJob final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void planAndCopy();
    void playlistFormat_data();
    void playlistFormat();
    void clashes_data();
    void clashes();
    void cancelNamesWhatIsThere();
    void cancelKeepsLongerPlaylist();
    void removedFolderStops();
    void fileTooLargeKeepsTheReason();
    void stopSentences_data();
    void stopSentences();
    void spaceCountsWholeUnits();
    void pipeInPlaceOfSourceFails();
    void sizeChanges_data();
    void sizeChanges();
    void secondExportIsRefused();
    void playlistOnly();
    void jobPlansAndRunsOnWorker();
    void jobCancelStillReports();
    void jobEndsWithItsOwner();

private:
    // Writes a patterned source file under music/ and returns its path as raw bytes, or an empty
    // string if the file could not be written.
    std::string source(const char* name, int size);
    QString sourcePath(const std::string& path) const { return QFile::decodeName(QByteArray::fromStdString(path)); }
    QStringList targetFiles() const;
    QByteArray playlist(const QString& name = QStringLiteral("Road Trip.m3u")) const;
    ExportOptions options(bool numbered = false) const;
    // Plans and runs in one go with replace false, for tests that only care about the outcome.
    ExportResult exportAll(const std::vector<std::string>& paths, const ExportOptions& chosen,
                           const ExportSteps& steps = {});

    // Recreated by init and dropped by cleanup, so no copy or playlist from one test is seen by
    // the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_target;
    // Names that are not UTF-8, which the temporary folder cannot remove by itself.
    std::vector<std::string> m_byteNames;
};

namespace {

// Returns a marker instead of an empty array on failure, so a missing file never compares equal to
// an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

void tst_ExportJob::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The export target, standing in for a removable device; "music/sub" below holds the sources.
    m_target = m_dir->filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(m_target) && QDir().mkpath(m_dir->filePath(QStringLiteral("music/sub"))));
}

void tst_ExportJob::cleanup()
{
    // Must run before the folder is reset, since the temporary folder's own removal happens in
    // reset.
    for (const std::string& path : m_byteNames)
        ::unlink(path.c_str());
    m_byteNames.clear();
    m_dir.reset();
}

std::string tst_ExportJob::source(const char* name, int size)
{
    // Built from bytes so a name such as a Windows-1252 one reaches fopen unchanged.
    const QByteArray path = QFile::encodeName(m_dir->filePath(QStringLiteral("music/"))) + name;
    QFile file(QFile::decodeName(path));
    QByteArray pattern(251, '\0');
    for (int i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<char>(i * 7 + name[0]);
    // The pattern is repeated until it covers size, then cut: for 1000 bytes, 1000 / 251 + 1 = 4
    // copies give 1004 bytes, and left keeps 1000.
    const QByteArray bytes = pattern.repeated(size / pattern.size() + 1).left(size);
    // Opened by its bytes, which need not be UTF-8.
    std::FILE* out = std::fopen(path.constData(), "wb");
    if (out == nullptr)
        return {};
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(size), out) == std::size_t(size);
    // Recorded even if the write fails, so cleanup still unlinks whatever fopen created.
    m_byteNames.push_back(path.toStdString());
    return std::fclose(out) == 0 && written ? path.toStdString() : std::string();
}

QStringList tst_ExportJob::targetFiles() const
{
    // Hidden and system entries are listed too, so a leftover of a stopped copy would also show
    // up; sorting by name keeps comparisons stable.
    return QDir(m_target).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray tst_ExportJob::playlist(const QString& name) const
{
    return contents(m_target + QLatin1Char('/') + name);
}

ExportOptions tst_ExportJob::options(bool numbered) const
{
    ExportOptions options;
    options.folder = m_target;
    options.playlistName = QStringLiteral("Road Trip");
    options.numbered = numbered;
    return options;
}

ExportResult tst_ExportJob::exportAll(const std::vector<std::string>& paths, const ExportOptions& chosen,
                                      const ExportSteps& steps)
{
    return RunExport(PlanExport(paths, chosen), chosen, false, steps);
}

void tst_ExportJob::planAndCopy()
{
    const std::string a = source("a.mp3", 100);
    const std::string b = source("sub/b.mp3", 200);
    const std::string gone = QFile::encodeName(m_dir->filePath(QStringLiteral("music/gone.mp3"))).toStdString();
    // Sources {a, gone, b, a}: a appears twice but is planned once, and gone does not exist. So
    // copies has 2 entries, lines maps the three present entries to copy indexes {0, 1, 0}, and
    // bytesToCopy is 100 + 200 = 300.
    const ExportPlan plan = PlanExport({a, gone, b, a}, options());
    QCOMPARE(plan.copies.size(), std::size_t(2));
    QVERIFY(plan.lines == (std::vector<int>{0, 1, 0}));
    QVERIFY(plan.missing == std::vector<std::string>{gone});
    QCOMPARE(plan.bytesToCopy, qint64(300));

    ExportResult result = RunExport(plan, options(), false);
    QCOMPARE(result.copied, 2);
    QVERIFY(result.complete());
    // b came from music/sub but lands directly in the target, with no subfolder.
    QCOMPARE(targetFiles(), (QStringList{"Road Trip.m3u", "a.mp3", "b.mp3"}));
    // Without numbering the playlist repeats a where it was listed twice, with CRLF line ends by
    // default.
    QCOMPARE(playlist(), QByteArray("a.mp3\r\nb.mp3\r\na.mp3\r\n"));
    QCOMPARE(contents(m_target + "/b.mp3"), contents(sourcePath(b)));
    // Copies are made as any new file is, not private to their owner.
    QCOMPARE(QFileInfo(m_target + "/a.mp3").permissions(), QFileInfo(m_target + "/Road Trip.m3u").permissions());
    QCOMPARE(result.missing, QStringList{sourcePath(gone)});
    const QString summary = ExportSummary(result);
    QVERIFY2(summary.contains("Files copied: 2 (") && summary.contains("it is safe to remove it now."),
             qPrintable(summary));

    // Again: the copies there are kept, nothing is copied twice.
    const ExportPlan again = PlanExport({a, b}, options());
    // The same files with the same contents are already there, so nothing is counted to copy and
    // both count as kept.
    QCOMPARE(again.bytesToCopy, qint64(0));
    result = RunExport(again, options(), false);
    QCOMPARE(result.copied, 0);
    QCOMPARE(result.kept, 2);
    QCOMPARE(result.playlistLines, 2);
}

void tst_ExportJob::playlistFormat_data()
{
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    // Names not in UTF-8 are read as Windows-1252; a name never begins like a comment.
    QTest::newRow("numbered, CRLF, m3u")
        << true << true << false << "Road Trip.m3u"
        << QByteArray("01 - \xC3\xA9t\xC3\xA9.mp3\r\n02 - a_b.mp3\r\n03 - #1 Hit.mp3\r\n"
                      "04 - Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e.mp3\r\n");
    QTest::newRow("unnumbered, LF, m3u8")
        << false << false << true << "Road Trip.m3u8"
        << QByteArray("\xC3\xA9t\xC3\xA9.mp3\na_b.mp3\n_1 Hit.mp3\nCr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e.mp3\n");
}

void tst_ExportJob::playlistFormat()
{
    QFETCH(bool, numbered);
    QFETCH(bool, crlf);
    QFETCH(bool, utf8);
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    ExportOptions chosen = options(numbered);
    chosen.crlf = crlf;
    chosen.utf8 = utf8;
    const std::vector<std::string> paths{source("\xC3\xA9t\xC3\xA9.mp3", 10), source("a:b.mp3", 20),
                                         source("#1 Hit.mp3", 30), source("Cr\xE8me br\xFBl\xE9" "e.mp3", 40)};
    const ExportResult result = exportAll(paths, chosen);
    QCOMPARE(result.playlistFile, name);
    QCOMPARE(playlist(name), text);
    // Every line names a copy that is there.
    for (const QByteArray& line : text.split('\n')) {
        // trimmed drops the CR of CRLF lines, so the name checked is the file name alone.
        const QByteArray file = line.trimmed();
        if (!file.isEmpty())
            QVERIFY2(QFile::exists(m_target + QLatin1Char('/') + QString::fromUtf8(file)), file.constData());
    }
}

void tst_ExportJob::clashes_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("kept") << false;
    QTest::newRow("replaced") << true;
}

void tst_ExportJob::clashes()
{
    QFETCH(bool, replace);
    const std::string a = source("a.mp3", 100);
    const std::string b = source("b.mp3", 50);
    QFile other(m_target + "/02 - b.mp3");
    // A different file already sits under the numbered name that b will get.
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("different") == 9);
    other.close();
    const ExportPlan plan = PlanExport({a, b}, options(true));
    // The clash is counted, yet bytesToCopy still includes b: 100 + 50 = 150, since replacing it
    // is decided only when the export runs.
    QCOMPARE(plan.clashes(), 1);
    QCOMPARE(plan.bytesToCopy, qint64(150));
    const ExportResult result = RunExport(plan, options(true), replace);
    QCOMPARE(contents(m_target + "/02 - b.mp3"), replace ? contents(sourcePath(b)) : QByteArray("different"));
    // When the clash is kept, b is left out of the playlist rather than naming a file with other
    // contents.
    QCOMPARE(playlist(), replace ? QByteArray("01 - a.mp3\r\n02 - b.mp3\r\n") : QByteArray("01 - a.mp3\r\n"));
    QCOMPARE(result.leftOut, replace ? QStringList() : QStringList{"02 - b.mp3"});
    // Either way there are three entries: the playlist, "01 - a.mp3" and the single "02 - b.mp3".
    QCOMPARE(targetFiles().size(), 3);
}

void tst_ExportJob::cancelNamesWhatIsThere()
{
    const std::string a = source("a.mp3", 100);
    const std::string b = source("b.mp3", 100);
    const std::string c = source("c.mp3", 100);
    QVERIFY(exportAll({a, b, c}, options()).complete());
    // A new first track, and a cancel while it is copied: the loop never reaches the others.
    const std::string first = source("first.mp3", 10 * 1024 * 1024);
    ExportSteps steps;
    bool cancel = false;
    // The first progress report with any bytes sets the flag, so keepGoing turns false while
    // first.mp3 is still being copied.
    steps.progress = [&](int, qint64 bytes) { cancel = bytes > 0; };
    steps.keepGoing = [&] { return !cancel; };
    const ExportResult result = exportAll({first, a, b, c}, options(), steps);
    QCOMPARE(result.stop, ExportResult::Cancelled);
    QCOMPARE(result.copied, 0);
    // a, b and c count as kept even though the loop stopped before them, and the playlist lists
    // them.
    QCOMPARE(result.kept, 3);
    QCOMPARE(targetFiles(), (QStringList{"Road Trip.m3u", "a.mp3", "b.mp3", "c.mp3"}));
    QCOMPARE(playlist(), QByteArray("a.mp3\r\nb.mp3\r\nc.mp3\r\n"));
    const QString summary = ExportSummary(result);
    QVERIFY2(summary.contains("was cancelled") && summary.contains("no partly copied file")
                 && summary.contains("names the files that are there: 3."),
             qPrintable(summary));
}

void tst_ExportJob::cancelKeepsLongerPlaylist()
{
    const std::vector<std::string> earlier{source("a.mp3", 100), source("b.mp3", 100), source("c.mp3", 100)};
    QVERIFY(exportAll(earlier, options()).complete());
    const QByteArray good = playlist();
    // Another playlist of the same name, cancelled after its first copy: one line against three.
    const std::string x = source("x.mp3", 10 * 1024 * 1024);
    ExportSteps steps;
    bool cancel = false;
    steps.progress = [&](int, qint64 bytes) { cancel = bytes > 0; };
    steps.keepGoing = [&] { return !cancel; };
    // The cancelled run could only list earlier[0]; one line against the three already there means
    // the old playlist must stay.
    const ExportResult result = exportAll({earlier[0], x}, options(), steps);
    QCOMPARE(result.stop, ExportResult::Cancelled);
    QCOMPARE(playlist(), good);
    QCOMPARE(result.keptPlaylistLines, 3);
    QVERIFY2(ExportSummary(result).contains("names more tracks (3) than this export could, so it was left as it was"),
             qPrintable(ExportSummary(result)));
    // The cancelled x.mp3 leaves no partial copy behind.
    QVERIFY(!targetFiles().contains("x.mp3"));
}

void tst_ExportJob::removedFolderStops()
{
    const std::vector<std::string> paths{source("a.mp3", 100), source("b.mp3", 100)};
    ExportSteps steps;
    // The device goes away after the first copy.
    steps.progress = [&](int files, qint64) {
        // Fires once the first file is done, so the second copy finds its folder gone.
        if (files == 1)
            QDir(m_target).removeRecursively();
    };
    const ExportResult result = exportAll(paths, options(), steps);
    QCOMPARE(result.stop, ExportResult::Failed);
    QVERIFY(!result.stopReason.isEmpty());
    // The count reports no copies, though one copy finished before its folder was removed.
    QCOMPARE(result.copied, 0);
    QVERIFY(result.playlistFile.isEmpty());
    QVERIFY(!result.complete());
    QVERIFY(ExportSummary(result).contains("stopped"));
}

void tst_ExportJob::fileTooLargeKeepsTheReason()
{
    // A file size limit fails the write as a FAT stick does for a file of 4 GiB or more.
    const std::vector<std::string> paths{source("a.mp3", 1000), source("b.mp3", 200 * 1024)};
    struct rlimit before;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Without ignoring SIGXFSZ, exceeding the limit would kill the test process; ignored, the
    // write fails with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = before;
    // a (1000 bytes) fits under 64 KiB, and b (200 KiB) does not.
    limit.rlim_cur = 64 * 1024;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const ExportResult result = exportAll(paths, options());
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(result.stop, ExportResult::TooLarge);
    QCOMPARE(result.stopName, QStringLiteral("b.mp3"));
    QCOMPARE(result.stopReason, qt_error_string(EFBIG));
    // The copy before is named, the one that failed is gone without a trace.
    QCOMPARE(result.copied, 1);
    QCOMPARE(targetFiles(), (QStringList{"Road Trip.m3u", "a.mp3"}));
    QCOMPARE(playlist(), QByteArray("a.mp3\r\n"));
}

void tst_ExportJob::stopSentences_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("opening");
    // ENOSPC and EDQUOT give the same sentence, EFBIG has its own, and any other error such as EIO
    // carries the system's text for it.
    QTest::newRow("no space") << ENOSPC << "The export to /stick stopped: the device is full. b.mp3 could not be copied.";
    QTest::newRow("quota") << EDQUOT << "The export to /stick stopped: the device is full. b.mp3 could not be copied.";
    QTest::newRow("too large") << EFBIG << "The export to /stick stopped: b.mp3 is larger than a file on the device may be.";
    QTest::newRow("input/output")
        << EIO << QStringLiteral("The export to /stick stopped while b.mp3 was copied: %1.").arg(qt_error_string(EIO));
}

void tst_ExportJob::stopSentences()
{
    QFETCH(int, error);
    QFETCH(QString, opening);
    ExportResult result;
    result.folder = QStringLiteral("/stick");
    result.stop = StopForError(error);
    result.stopName = QStringLiteral("b.mp3");
    result.stopReason = qt_error_string(error);
    // Only the first line of the summary is compared.
    QCOMPARE(ExportSummary(result).section(QLatin1Char('\n'), 0, 0), opening);
}

void tst_ExportJob::spaceCountsWholeUnits()
{
    std::vector<std::string> paths;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3", "f.mp3", "g.mp3", "h.mp3"})
        paths.push_back(source(name, 1000));
    const ExportPlan plan = PlanExport(paths, options());
    QVERIFY(plan.space.ok);
    // The unit is the allocation size reported for the target, which must be larger than one byte
    // to test rounding.
    QVERIFY(plan.space.unit > 1);
    // Eight files of 1000 bytes and the playlist, each in a cluster of 32 KiB of a FAT32 stick.
    QCOMPARE(plan.bytesOnDevice(32 * 1024), qint64(9 * 32 * 1024));
    const TargetSpace stick{true, 200 * 1024, 32 * 1024};
    const QString text = SpaceShortfall(plan.bytesOnDevice(stick.unit), stick, m_target);
    QVERIFY2(text.startsWith("The copies need 288.00 KiB on the device, but only 200.00 KiB is free")
                 && text.endsWith("Nothing was copied."),
             qPrintable(text));
    // The same bytes fit on a device of small units.
    QVERIFY(SpaceShortfall(plan.bytesOnDevice(512), {true, 200 * 1024, 512}, m_target).isEmpty());
    // A default TargetSpace gives a shortfall even for a single byte.
    QVERIFY(!SpaceShortfall(1, TargetSpace{}, m_target).isEmpty());
}

void tst_ExportJob::pipeInPlaceOfSourceFails()
{
    const std::vector<std::string> paths{source("a.mp3", 100), source("b.mp3", 100), source("c.mp3", 100)};
    const ExportPlan plan = PlanExport(paths, options());
    // Swapped for a pipe after the plan: opening it for reading would wait for a writer for good.
    QVERIFY(QFile::remove(sourcePath(paths[1])));
    // Made from the same raw path the plan recorded, so the run finds the pipe where b was.
    QCOMPARE(::mkfifo(paths[1].c_str(), 0600), 0);
    const ExportResult result = RunExport(plan, options(), false);
    // The run neither blocks nor stops: the pipe is reported as unreadable, the other two are
    // copied, and the playlist skips it.
    QCOMPARE(result.stop, ExportResult::Done);
    QCOMPARE(result.copied, 2);
    QCOMPARE(result.unreadable.size(), 1);
    QVERIFY2(result.unreadable[0].startsWith(sourcePath(paths[1]) + " (it is not a file"), qPrintable(result.unreadable[0]));
    QCOMPARE(playlist(), QByteArray("a.mp3\r\nc.mp3\r\n"));
}

void tst_ExportJob::sizeChanges_data()
{
    QTest::addColumn<bool>("grows");
    QTest::newRow("grows before its turn") << true;
    QTest::newRow("shrinks while it is copied") << false;
}

void tst_ExportJob::sizeChanges()
{
    QFETCH(bool, grows);
    const int size = 10 * 1024 * 1024;
    const std::vector<std::string> paths{source("a.mp3", size), source("b.mp3", 100)};
    const ExportPlan plan = PlanExport(paths, options());
    QFile changing(sourcePath(paths[0]));
    if (grows) {
        // Growing before the run: 10,485,760 planned + 5000 appended = 10,490,760 bytes copied.
        QVERIFY(changing.open(QIODevice::Append) && changing.write(QByteArray(5000, 'x')) == 5000);
        changing.close();
    }
    ExportSteps steps;
    steps.progress = [&](int files, qint64 bytes) {
        // Shrinking during the run: the first report for a with fewer than all its bytes cuts the
        // source to 5,242,880 bytes, half of 10,485,760.
        if (!grows && files == 0 && bytes < size)
            changing.resize(size / 2);
    };
    const ExportResult result = RunExport(plan, options(), false, steps);
    // The export goes on, and the copy is the source as it is now.
    QCOMPARE(result.stop, ExportResult::Done);
    QCOMPARE(result.copied, 2);
    // The copy must match the source as it is after the change, not the size the plan recorded.
    QCOMPARE(QFileInfo(m_target + "/a.mp3").size(), QFileInfo(changing).size());
    QCOMPARE(contents(m_target + "/a.mp3"), contents(changing.fileName()));
    QCOMPARE(result.changed.size(), 1);
    const QString copied = grows ? QStringLiteral("10,490,760") : QStringLiteral("5,242,880");
    QCOMPARE(result.changed[0], changing.fileName() + " (10,485,760 bytes when the export began, " + copied + " copied, "
                                    + copied + " now)");
    QVERIFY(ExportSummary(result).contains("Their size changed during the export"));
}

void tst_ExportJob::secondExportIsRefused()
{
    const std::vector<std::string> paths{source("a.mp3", 100)};
    ExportTarget other(m_target);
    QString error;
    // The lock is held by other until the end of this function, so the export below finds the
    // target taken.
    QVERIFY(other.open(&error) && other.lock());
    const ExportResult result = exportAll(paths, options());
    QCOMPARE(result.stop, ExportResult::Refused);
    // Being refused, the export creates nothing, not even a playlist.
    QVERIFY(targetFiles().isEmpty());
    QCOMPARE(ExportSummary(result),
             "Another export into " + m_target + " is under way, so this one did not start. Nothing was written.");
}

void tst_ExportJob::playlistOnly()
{
    const std::string a = source("a.mp3", 100);
    const std::string b = source("sub/b.mp3", 100);
    const std::string gone = QFile::encodeName(m_dir->filePath(QStringLiteral("music/gone.mp3"))).toStdString();
    ExportOptions chosen = options();
    // Playlist only: no copies, and the playlist goes into music/lists.
    chosen.copyTracks = false;
    chosen.folder = m_dir->filePath(QStringLiteral("music/lists"));
    QVERIFY(QDir().mkpath(chosen.folder));
    const ExportResult result = exportAll({a, gone, b}, chosen);
    QVERIFY(result.complete());
    QCOMPARE(QDir(chosen.folder).entryList(QDir::Files), QStringList{"Road Trip.m3u"});
    // Lines are relative to the playlist's folder, so they climb one level with ".." and keep the
    // sub folder of b.
    QCOMPARE(contents(chosen.folder + "/Road Trip.m3u"), QByteArray("../a.mp3\r\n../sub/b.mp3\r\n"));
    QCOMPARE(result.missing, QStringList{sourcePath(gone)});
    QVERIFY2(ExportSummary(result).startsWith("The playlist was written to " + chosen.folder
                                              + " without copies of the tracks.\nThe playlist Road Trip.m3u names 2 tracks."),
             qPrintable(ExportSummary(result)));
}

void tst_ExportJob::jobPlansAndRunsOnWorker()
{
    const std::vector<std::string> paths{source("a.mp3", 1000), source("b.mp3", 2000)};
    ExportJob job;
    QSignalSpy planned(&job, &ExportJob::planned);
    QSignalSpy progressed(&job, &ExportJob::progressed);
    QSignalSpy range(&job, &ExportJob::progressRange);
    QSignalSpy finished(&job, &ExportJob::finished);
    job.plan(paths, options());
    // isRunning is true from the moment plan is called.
    QVERIFY(job.isRunning());
    // A plan done on the worker but not yet handed over still counts, so nothing else starts in between.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QVERIFY(job.isRunning());
    // Waiting here spins the event loop, which delivers the queued planned signal and only then
    // ends the running state.
    QVERIFY(planned.wait(10000));
    QVERIFY(!job.isRunning());
    const ExportPlan plan = planned.at(0).at(0).value<ExportPlan>();
    QCOMPARE(plan.copies.size(), std::size_t(2));
    // Cleared so the checks below see only the signals of run.
    progressed.clear();
    range.clear();
    job.run(plan, options(), false);
    QVERIFY(finished.wait(10000));
    QVERIFY(!job.isRunning());
    QCOMPARE(finished.at(0).at(0).value<ExportResult>().copied, 2);
    QVERIFY(!range.isEmpty());
    const int last = range.last().at(1).toInt();
    QVERIFY(!progressed.isEmpty());
    // The last progress value equals the last range maximum, and its text is the final step's.
    QCOMPARE(progressed.last().at(0).toInt(), last);
    QCOMPARE(progressed.last().at(1).toString(), QStringLiteral("Writing everything onto the device..."));
    QCOMPARE(targetFiles(), (QStringList{"Road Trip.m3u", "a.mp3", "b.mp3"}));
}

void tst_ExportJob::jobCancelStillReports()
{
    // Enough to copy that the cancel, given at once, always comes before the end.
    std::vector<std::string> paths;
    // 300 files of 64 KiB, 19,200 KiB in all.
    for (int i = 0; i < 300; ++i)
        paths.push_back(source(qPrintable(QStringLiteral("t%1.mp3").arg(i)), 64 * 1024));
    ExportJob job;
    QSignalSpy finished(&job, &ExportJob::finished);
    job.run(PlanExport(paths, options()), options(), false);
    // Called right after run, while the worker is still copying; finished must still arrive with
    // Cancelled and the folder filled in.
    job.cancel();
    QVERIFY(finished.wait(10000));
    const ExportResult result = finished.at(0).at(0).value<ExportResult>();
    QCOMPARE(result.stop, ExportResult::Cancelled);
    QCOMPARE(result.folder, m_target);
    // The last file is never reached.
    QVERIFY(!targetFiles().contains("t299.mp3"));
}

void tst_ExportJob::jobEndsWithItsOwner()
{
    std::vector<std::string> paths;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
        paths.push_back(source(name, 20 * 1024 * 1024));
    auto job = std::make_unique<ExportJob>();
    QSignalSpy finished(job.get(), &ExportJob::finished);
    job->run(PlanExport(paths, options()), options(), false);
    // Destroying the job right away leaves the worker running in the pool with no owner to report
    // to.
    job.reset();
    // The worker stops at its next piece and leaves no copy half written.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    // No finished signal is emitted once its owner is gone.
    QVERIFY(finished.isEmpty());
    for (const QString& name : targetFiles())
        QVERIFY2(name == "Road Trip.m3u" || QFileInfo(m_target + '/' + name).size() == 20 * 1024 * 1024, qPrintable(name));
    // Fewer than five entries means the run did not get through all four tracks and the playlist.
    QVERIFY(targetFiles().size() < 5);
}

// A QCoreApplication is enough; its event loop is what lets the QSignalSpy waits receive signals
// queued from the worker.
QTEST_GUILESS_MAIN(tst_ExportJob)
#include "tst_exportjob.moc"
