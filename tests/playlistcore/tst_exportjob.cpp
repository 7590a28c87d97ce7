#include "exportjob.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Copying a playlist's files into a folder: the plan, the copies, the playlist written there,
// and what is left when the copying is cancelled or fails.
class tst_ExportJob final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void plan();
    void playlistFormat_data();
    void playlistFormat();
    void clashes_data();
    void clashes();
    void cancelKeepsWhatIsThere_data();
    void cancelKeepsWhatIsThere();
    void removedFolderStops();
    void shortfallBeforeAnything();
    void jobRunsOnWorker();

private:
    std::string source(const char* name, int size);
    QStringList targetFiles() const;
    ExportOptions options() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_target;
};

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

void tst_ExportJob::init()
{
    UseUnnamedCopies(true);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_target = m_dir->filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(m_target) && QDir().mkpath(m_dir->filePath(QStringLiteral("music/sub"))));
}

std::string tst_ExportJob::source(const char* name, int size)
{
    const QString path = m_dir->filePath(QStringLiteral("music/") + QString::fromUtf8(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + name[0]);
    file.write(bytes);
    return QFile::encodeName(path).toStdString();
}

QStringList tst_ExportJob::targetFiles() const
{
    return QDir(m_target).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

ExportOptions tst_ExportJob::options() const
{
    ExportOptions options;
    options.folder = m_target;
    options.playlistName = QStringLiteral("Road Trip");
    return options;
}

void tst_ExportJob::plan()
{
    const std::string a = source("a.mp3", 100);
    const std::string b = source("sub/b.mp3", 200);
    const std::string gone = QFile::encodeName(m_dir->filePath(QStringLiteral("music/gone.mp3"))).toStdString();
    ExportOptions unnumbered = options();
    unnumbered.numbered = false;
    const ExportPlan plan = PlanExport({a, gone, b, a}, unnumbered);
    QCOMPARE(plan.copies.size(), std::size_t(2));
    QVERIFY(plan.lines == (std::vector<int>{0, 1, 0}));
    QVERIFY(plan.missing == std::vector<std::string>{gone});
    QCOMPARE(plan.bytesToCopy, qint64(300));

    ExportResult result = RunExport(plan, unnumbered, false, std::atomic<bool>(false));
    QCOMPARE(result.copied, 2);
    QCOMPARE(targetFiles(), (QStringList{"Road Trip.m3u", "a.mp3", "b.mp3"}));
    QCOMPARE(contents(m_target + "/Road Trip.m3u"), QByteArray("a.mp3\r\nb.mp3\r\na.mp3\r\n"));
    QCOMPARE(contents(m_target + "/b.mp3"), contents(QFile::decodeName(QByteArray::fromStdString(b))));
    // Copies are made as any new file is, not private to their owner.
    QCOMPARE(QFileInfo(m_target + "/a.mp3").permissions(), QFileInfo(m_target + "/Road Trip.m3u").permissions());
    QCOMPARE(result.missing, QStringList{QFile::decodeName(QByteArray::fromStdString(gone))});

    // Again: the copies there are kept, nothing is copied twice.
    const ExportPlan again = PlanExport({a, b}, unnumbered);
    QCOMPARE(again.bytesToCopy, qint64(0));
    result = RunExport(again, unnumbered, false, std::atomic<bool>(false));
    QCOMPARE(result.copied, 0);
    QCOMPARE(result.kept, 2);
    QCOMPARE(result.playlistLines, 2);
}

void tst_ExportJob::playlistFormat_data()
{
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("playlist");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("numbered, CRLF, m3u") << true << true << false << "Road Trip.m3u"
                                         << QByteArray("01 - \xC3\xA9t\xC3\xA9.mp3\r\n02 - a_b.mp3\r\n");
    QTest::newRow("LF, m3u8") << false << false << true << "Road Trip.m3u8" << QByteArray("\xC3\xA9t\xC3\xA9.mp3\na_b.mp3\n");
}

void tst_ExportJob::playlistFormat()
{
    QFETCH(bool, numbered);
    QFETCH(bool, crlf);
    QFETCH(bool, utf8);
    QFETCH(QString, playlist);
    QFETCH(QByteArray, text);
    ExportOptions chosen = options();
    chosen.numbered = numbered;
    chosen.crlf = crlf;
    chosen.utf8 = utf8;
    const std::vector<std::string> paths{source("\xC3\xA9t\xC3\xA9.mp3", 10), source("a:b.mp3", 20)};
    const ExportResult result = RunExport(PlanExport(paths, chosen), chosen, false, std::atomic<bool>(false));
    QCOMPARE(result.playlistFile, playlist);
    QCOMPARE(contents(m_target + "/" + playlist), text);
}

void tst_ExportJob::clashes_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("unnamed");
    QTest::newRow("kept") << false << true;
    QTest::newRow("replaced") << true << true;
    QTest::newRow("replaced, named part file") << true << false;
}

void tst_ExportJob::clashes()
{
    QFETCH(bool, replace);
    QFETCH(bool, unnamed);
    UseUnnamedCopies(unnamed);
    const std::string a = source("a.mp3", 100);
    const std::string b = source("b.mp3", 50);
    QFile other(m_target + "/02 - b.mp3");
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("different") == 9);
    other.close();
    const ExportPlan plan = PlanExport({a, b}, options());
    QCOMPARE(plan.clashes(), 1);
    QCOMPARE(plan.bytesToCopy, qint64(150));
    const ExportResult result = RunExport(plan, options(), replace, std::atomic<bool>(false));
    QCOMPARE(QFileInfo(m_target + "/02 - b.mp3").size(), replace ? qint64(50) : qint64(9));
    QCOMPARE(contents(m_target + "/Road Trip.m3u"), replace ? QByteArray("01 - a.mp3\r\n02 - b.mp3\r\n")
                                                            : QByteArray("01 - a.mp3\r\n"));
    QCOMPARE(result.leftOut, replace ? QStringList() : QStringList{"02 - b.mp3"});
}

void tst_ExportJob::cancelKeepsWhatIsThere_data()
{
    QTest::addColumn<bool>("unnamed");
    QTest::newRow("copy without a name until done") << true;
    QTest::newRow("named part file") << false;
}

void tst_ExportJob::cancelKeepsWhatIsThere()
{
    QFETCH(bool, unnamed);
    UseUnnamedCopies(unnamed);
    const std::vector<std::string> paths{source("a.mp3", 100), source("b.mp3", 100), source("c.mp3", 100)};
    const QByteArray before = contents(QFile::decodeName(QByteArray::fromStdString(paths[1])));
    std::atomic<bool> cancel{false};
    // Cancel while the second file is being written.
    const ExportResult result = RunExport(PlanExport(paths, options()), options(), false, cancel,
                                          [&](int files, qint64 bytes) { cancel = files == 1 && bytes > 100; });
    QVERIFY(result.cancelled);
    QCOMPARE(result.copied, 1);
    QCOMPARE(targetFiles(), (QStringList{"01 - a.mp3", "Road Trip.m3u"}));
    QCOMPARE(contents(m_target + "/Road Trip.m3u"), QByteArray("01 - a.mp3\r\n"));
    QCOMPARE(contents(QFile::decodeName(QByteArray::fromStdString(paths[1]))), before);
    const QString summary = ExportSummary(result);
    QVERIFY2(summary.contains("was cancelled") && summary.contains("no partly copied file")
                 && summary.contains("names the files that are there: 1."),
             qPrintable(summary));
}

void tst_ExportJob::removedFolderStops()
{
    const std::vector<std::string> paths{source("a.mp3", 100), source("b.mp3", 100)};
    std::atomic<bool> cancel{false};
    // The device goes away after the first copy.
    const ExportResult result = RunExport(PlanExport(paths, options()), options(), false, cancel, [&](int files, qint64) {
        if (files == 1)
            QDir(m_target).removeRecursively();
    });
    QVERIFY(!result.cancelled);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(result.copied, 1);
    QVERIFY(result.playlistFile.isEmpty());
    QVERIFY(!result.playlistError.isEmpty());
    QVERIFY(ExportSummary(result).contains("stopped"));
}

void tst_ExportJob::shortfallBeforeAnything()
{
    ExportPlan plan = PlanExport({source("a.mp3", 10)}, options());
    QVERIFY(SpaceShortfall(plan, m_target).isEmpty());
    plan.bytesToCopy = qint64(1) << 60;
    const QString text = SpaceShortfall(plan, m_target);
    QVERIFY2(text.startsWith("The copies need 1") && text.endsWith("Nothing was copied."), qPrintable(text));
    QVERIFY(targetFiles().isEmpty());
}

void tst_ExportJob::jobRunsOnWorker()
{
    const std::vector<std::string> paths{source("a.mp3", 1000), source("b.mp3", 2000)};
    ExportJob job;
    QSignalSpy progress(&job, &ExportJob::progress);
    QSignalSpy finished(&job, &ExportJob::finished);
    job.start(PlanExport(paths, options()), options(), false);
    QVERIFY(finished.wait(10000));
    QVERIFY(!progress.isEmpty());
    const QList<QVariant> last = progress.last();
    QCOMPARE(last.at(0).toInt(), 2);
    QCOMPARE(last.at(1).toInt(), 2);
    QCOMPARE(last.at(2).toLongLong(), qint64(3000));
    QCOMPARE(last.at(3).toLongLong(), qint64(3000));
    QCOMPARE(finished.at(0).at(0).value<ExportResult>().copied, 2);
}

QTEST_GUILESS_MAIN(tst_ExportJob)
#include "tst_exportjob.moc"
