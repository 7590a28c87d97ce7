/*
 * Starts the built programs with --version, -v, --help and an unknown option, and checks their
 * exit codes and what they write, with the display variables removed or an offscreen platform set
 * so that no window can appear.
 */
#include <QProcess>
#include <QtTest>

// --help and --version answer on the terminal and open no window: with no display to reach,
// a program that tried would be stopped by Qt.
class tst_CommandLine final : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void unknownOptionIsUsageError();
};

void tst_CommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    // Expected texts that end in '\n' are compared whole; the others need only appear somewhere in
    // the output.
    QTest::newRow("version") << DUVORODE_EXE << "--version" << "Duvorode " DUVORODE_VERSION "\n";
    QTest::newRow("short version") << DUVORODE_EXE << "-v" << "Duvorode " DUVORODE_VERSION "\n";
    QTest::newRow("help") << DUVORODE_EXE << "--help" << "[FILE|FOLDER...]";
    QTest::newRow("help, after files") << DUVORODE_EXE << "--help" << "--version";
    QTest::newRow("stats version") << DUVORODE_STATS_EXE << "--version" << "duvorode-stats " DUVORODE_VERSION "\n";
}

void tst_CommandLine::answersWithoutDisplay()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // With DISPLAY and WAYLAND_DISPLAY removed, forcing xcb means any attempt to open the platform
    // fails.
    env.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(env);
    // Only the row whose tag contains "after" puts a track name before the option, so --help must
    // still answer when it is not the first argument.
    process.start(program, QString(QTest::currentDataTag()).contains("after") ? QStringList{"a.mp3", option}
                                                                               : QStringList{option});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (expected.endsWith('\n'))
        QCOMPARE(output, expected);
    else
        QVERIFY2(output.contains(expected), qPrintable(output));
}

void tst_CommandLine::unknownOptionIsUsageError()
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform and a runtime folder in the temporary directory let the program start
    // without a display; this program answers an unknown option with exit code 1, unlike the stats
    // program's 2, and names the option on standard error.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", QDir::tempPath());
    process.setProcessEnvironment(env);
    process.start(DUVORODE_EXE, {"--no-such-option"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardError().contains("no-such-option"));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
