/*
 * Starts the real program twice in a fresh temporary home and checks two things: a second start
 * hands its folder argument to the running program, and a server that listens at the instance name
 * but never answers is passed by. init gives each test its own home, and environment points HOME,
 * the config folder and the runtime folder into it. After a SIGTERM, the folder the program kept
 * in its settings shows what it was asked to open.
 */
#include "listsfolder.h"
#include "singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Two real starts of the program, each in the same fresh home; the first is ended as a session's
// end would end it, and what it kept tells what it was asked to open.
class tst_OneProgram final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void secondStartHandsOver();
    void silentFirstProgramIsPassedBy();

private:
    QProcessEnvironment environment() const;
    bool start(QProcess& program, const QStringList& arguments);
    static bool endGracefully(QProcess& program);
    QByteArray keptFolder() const;
    QString instanceName() const;

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_music;
};

void tst_OneProgram::init()
{
    // A new home per test, so a socket or settings left by one test cannot affect the next.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QDir home(m_home->path());
    QVERIFY(home.mkpath("run") && home.mkpath("Music/Album") && home.mkpath("Documents"));
    // The runtime folder is made readable, writable and searchable by its owner only.
    QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_music = home.filePath("Music/Album");
}

QProcessEnvironment tst_OneProgram::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_RUNTIME_DIR", home + "/run");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

bool tst_OneProgram::start(QProcess& program, const QStringList& arguments)
{
    program.setProcessEnvironment(environment());
    // Working in the home lets the relative argument "Music/Album" resolve to m_music.
    program.setWorkingDirectory(m_home->path());
    // The program's output goes straight to the test's own output.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(DUVORODE_EXE, arguments);
    return program.waitForStarted(10000);
}

bool tst_OneProgram::endGracefully(QProcess& program)
{
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    // Succeeds only when SIGTERM ends the program normally with code 0 within 30 seconds, as a
    // session's end would.
    return program.waitForFinished(30000) && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

QByteArray tst_OneProgram::keptFolder() const
{
    const QSettings kept(m_home->filePath("config/Raziruro/Duvorode.conf"), QSettings::IniFormat);
    // The folder the program saved under Browser/Folder, or empty bytes when it saved none.
    return kept.value("Browser/Folder").toByteArray();
}

QString tst_OneProgram::instanceName() const
{
    // Sets the test's own runtime folder to the one the program sees, so the name computed here is
    // the one the program connects to.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home->filePath("run")));
    return InstanceName(ListsFolderPath(m_home->filePath("Documents")));
}

void tst_OneProgram::secondStartHandsOver()
{
    QProcess first;
    QVERIFY(start(first, {}));
    // The first is ready once its socket is there.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(m_home->filePath("run")).entryList({"duvorode-*"}, QDir::System).isEmpty(), 20000);

    QProcess second;
    QVERIFY(start(second, {"Music/Album"}));
    // The second start must end by itself with code 0 while the first keeps running.
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    QVERIFY(endGracefully(first));
    // The folder kept by the first program is the one given to the second, which shows the
    // hand-over reached it.
    QCOMPARE(keptFolder(), QFile::encodeName(m_music));
}

void tst_OneProgram::silentFirstProgramIsPassedBy()
{
    // A program that takes the connection and never answers, as a hung one would.
    QLocalServer hung;
    QVERIFY(hung.listen(instanceName()));

    QProcess program;
    QVERIFY(start(program, {"Music/Album"}));
    // The program must not exit within 3 seconds; the kept folder then shows it opened Music/Album
    // itself instead of handing it over.
    QVERIFY(!program.waitForFinished(3000));
    QVERIFY(endGracefully(program));
    QCOMPARE(keptFolder(), QFile::encodeName(m_music));
}

QTEST_GUILESS_MAIN(tst_OneProgram)
#include "tst_oneprogram.moc"
