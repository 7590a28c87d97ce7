/*
 * Checks that export choices survive a save and a load through QSettings, and that a damaged
 * settings file loads as defaults. init points QSettings at a fresh temporary folder before each
 * test, so each one starts with no saved settings and leaves the user's own settings alone. The
 * damage tests write raw bytes to the very file QSettings will read, then compare the loaded
 * fields with a default ExportOptions.
 */
#include "exportsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The last export's choices, kept in the program's settings for the next one.
class tst_ExportSettings final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void keptForTheNextExport();
    void damagedGivesDefaults_data();
    void damagedGivesDefaults();

private:
    // A default QSettings picks its file from the organization name, application name and path set
    // in init.
    QString settingsFile() const { return QSettings().fileName(); }

    // Replaced in each init; destroying the old QTemporaryDir removes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ExportSettings::init()
{
    // QTest calls init before every test function, and before each row of a data-driven one.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("duvorode-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_exportsettings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
    // Stops the test if settings would be written anywhere but the temporary folder.
    QVERIFY(settingsFile().startsWith(m_dir->path()));
}

void tst_ExportSettings::keptForTheNextExport()
{
    // With no file yet, LoadExportOptions gives the defaults, checked field by field.
    const ExportOptions defaults = LoadExportOptions();
    QVERIFY(defaults.folder.isEmpty());
    QVERIFY(defaults.copyTracks && defaults.numbered && defaults.crlf && !defaults.utf8);
    QCOMPARE(defaults.lines, ExportOptions::Lines::Relative);
    QCOMPARE(defaults.rootPrefix, QStringLiteral("/"));
    QCOMPARE(defaults.separator, QLatin1Char('/'));

    ExportOptions chosen;
    chosen.folder = QStringLiteral("/media/user/STICK");
    // Set only to show that the playlist name is not saved.
    chosen.playlistName = QStringLiteral("Not kept");
    chosen.copyTracks = false;
    chosen.numbered = false;
    chosen.crlf = false;
    chosen.utf8 = true;
    chosen.lines = ExportOptions::Lines::FromRoot;
    chosen.rootFolder = QStringLiteral("/home/u/Music");
    chosen.rootPrefix = QStringLiteral("a:\\Music\\");
    chosen.separator = QLatin1Char('\\');
    SaveExportOptions(chosen);
    const ExportOptions again = LoadExportOptions();
    QCOMPARE(again.folder, chosen.folder);
    QVERIFY(again.playlistName.isEmpty());
    QCOMPARE(again.copyTracks, false);
    QCOMPARE(again.numbered, false);
    QCOMPARE(again.crlf, false);
    QCOMPARE(again.utf8, true);
    QCOMPARE(again.lines, ExportOptions::Lines::FromRoot);
    QCOMPARE(again.rootFolder, chosen.rootFolder);
    QCOMPARE(again.rootPrefix, chosen.rootPrefix);
    QCOMPARE(again.separator, QLatin1Char('\\'));

    // An export with copies keeps how the last one without copies named its tracks.
    ExportOptions copying;
    // copying keeps every default, so the saved struct has Relative lines and prefix /, yet the
    // load still gives FromRoot and a:\Music\.
    copying.folder = QStringLiteral("/media/user/OTHER");
    SaveExportOptions(copying);
    const ExportOptions after = LoadExportOptions();
    QCOMPARE(after.folder, copying.folder);
    QCOMPARE(after.copyTracks, true);
    QCOMPARE(after.lines, ExportOptions::Lines::FromRoot);
    QCOMPARE(after.rootPrefix, chosen.rootPrefix);
}

void tst_ExportSettings::damagedGivesDefaults_data()
{
    QTest::addColumn<QByteArray>("file");
    // The length 14 is given because the bytes hold a NUL, which would end a C string early.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[export\x01\n=\x80\x81", 14);
    // Each key holds something that is not a usable value of its kind, one of them empty.
    QTest::newRow("values of the wrong kind")
        << QByteArray("[export]\ncopyTracks=@Invalid()\nnumbered=\ncrlf=@Variant(\\0\\0\\0\\x7f)\nutf8=perhaps\n"
                      "lines=sideways\nseparator=||\n");
}

void tst_ExportSettings::damagedGivesDefaults()
{
    QFETCH(QByteArray, file);
    QFile out(settingsFile());
    // The folder is made first, then the bytes go straight to the path QSettings reads.
    QVERIFY(QDir().mkpath(QFileInfo(out).path()));
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    out.close();
    const ExportOptions loaded = LoadExportOptions();
    // The default-built struct gives the expected values; folder and rootPrefix are not compared.
    const ExportOptions defaults;
    QCOMPARE(loaded.copyTracks, defaults.copyTracks);
    QCOMPARE(loaded.numbered, defaults.numbered);
    QCOMPARE(loaded.crlf, defaults.crlf);
    QCOMPARE(loaded.utf8, defaults.utf8);
    QCOMPARE(loaded.lines, defaults.lines);
    QCOMPARE(loaded.separator, defaults.separator);
}

QTEST_GUILESS_MAIN(tst_ExportSettings)
#include "tst_exportsettings.moc"
