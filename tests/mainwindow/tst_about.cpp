/*
 * Tests the About box: its texts, buttons, fixed layout and colours, and the registry lookup used
 * to find a system information tool. It also covers how the System Info button starts that tool or
 * reports it unavailable, the link buttons and artwork, modal behaviour and F1 help. Most tests
 * build a fresh frmAbout next to fakes for the registry, program starter, message boxes and shell
 * opener. The fakes record what the box asked of them, and the tests compare those records. Each
 * _data table feeds the method of the same name, which fetches its columns by name.
 */
#include "aboutconfig.h"
#include "fakeabout.h"
#include "fakeshell.h"
#include "contrast.h"
#include "frmabout.h"
#include "windowsetup.h"
#include "helpfile.h"
#include "helpviewer.h"
#include "registry.h"
#include "sysinfo.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Registry key and value names for the tool's program path and its folder, made into QStrings once
// for the registry fake.
const QString kPathKey = QLatin1String(kSysInfoPathKey);
const QString kPathValue = QLatin1String(kSysInfoPathValue);
const QString kFolderKey = QLatin1String(kSysInfoFolderKey);
const QString kFolderValue = QLatin1String(kSysInfoFolderValue);
// The exact text expected in the message box whenever no tool could be started.
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Turns text into registry string data: its local 8-bit bytes plus a terminating NUL, so Sz("ab")
// gives the three bytes 'a', 'b', NUL.
QByteArray Sz(const QString& text) { return text.toLocal8Bit() + '\0'; }

} // namespace

// QtTest runs these private slots in declaration order, and each _data slot supplies rows to the
// slot sharing its name.
class TestAbout final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void loadTexts();
    void buttons_data();
    void buttons();
    void layout();
    void darkPaletteKeepsTextsReadable();
    void getKeyValue_data();
    void getKeyValue();
    void startSysInfo_data();
    void startSysInfo();
    void toolOnSearchPath();
    void links_data();
    void links();
    void modalOverOwner();
    void helpKey();
};

// Runs once before the first test, so the warning check and the font hold for every test that
// follows.
void TestAbout::initTestCase()
{
    // The box's artwork and the hand cursor must come from the program's resources.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Cannot open file ':/")));
    // The font the program lays its windows out for.
    SetInterfaceFont();
}

void TestAbout::loadTexts()
{
    frmAbout box;
    QCOMPARE(box.windowTitle(), QStringLiteral("About VE3 Redizivi"));
    QCOMPARE(box.findChild<QLabel*>("lblTitle")->text(), QStringLiteral("VE3 Redizivi"));
    // DUVORODE_VERSION is a string literal macro, joined to "Version " at compile time.
    QCOMPARE(box.findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Version " DUVORODE_VERSION));
    QCOMPARE(box.findChild<QWidget*>("picIcon")->toolTip(), QStringLiteral("Raziruro Software"));
    QVERIFY(!box.findChild<QLabel*>("lblDescription")->text().isEmpty());
    QVERIFY(!box.findChild<QLabel*>("lblDisclaimer")->text().isEmpty());
}

void TestAbout::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("hand");
    // Captions keep their & mnemonic markers as set on the buttons; hand is true only for the two
    // buttons that open links.
    QTest::newRow("Command1") << "Command1" << "&Join the Raziruro mailing list" << "Join our mailing list" << true;
    QTest::newRow("Command2") << "Command2" << "&Raziruro" << "Visit Raziruro" << true;
    QTest::newRow("Command3") << "Command3" << "Clos&e" << "Close this window" << false;
    QTest::newRow("Command4") << "Command4" << "&System Info" << "Info about your computer" << false;
}

void TestAbout::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(bool, hand);
    frmAbout box;
    auto* button = box.findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), toolTip);
    // Only the two link buttons carry the hand; the others keep the normal pointer.
    QCOMPARE(button->testAttribute(Qt::WA_SetCursor), hand);
    if (hand) {
        const QCursor cursor = button->cursor();
        // The bitmap cursor is compared pixel by pixel with the resource image after both are
        // converted to ARGB32, since the two pixmaps need not share a format.
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(6, 0));
        const QImage picture(QStringLiteral(":/cursors/hand101.png"));
        QVERIFY(!picture.isNull());
        QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 picture.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestAbout::layout()
{
    frmAbout box;
    // Equal minimum and maximum sizes mean the box cannot be resized, and it offers no minimise or
    // maximise button.
    QCOMPARE(box.size(), QSize(382, 266));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(box.findChild<QWidget*>("Command3")->geometry(), QRect(286, 185, 83, 23));
    // The labels sit inside their frames, placed relative to them.
    auto* description = box.findChild<QLabel*>("lblDescription");
    QCOMPARE(description->parentWidget(), box.findChild<QGroupBox*>("Frame2"));
    // This geometry is relative to Frame2, not to the box.
    QCOMPARE(description->geometry(), QRect(8, 8, 253, 54));
    auto* disclaimer = box.findChild<QLabel*>("lblDisclaimer");
    QCOMPARE(disclaimer->parentWidget(), box.findChild<QGroupBox*>("Frame1"));
    for (const char* name : {"lblTitle", "lblVersion"}) {
        auto* label = box.findChild<QLabel*>(name);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pointSizeF(), 9.75);
    }
    QCOMPARE(disclaimer->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestAbout::darkPaletteKeepsTextsReadable()
{
    const QPalette before = QApplication::palette();
    // The guard restores the application palette even when a check fails and returns early, so
    // later tests see the original colours.
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    QPalette dark(QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    QApplication::setPalette(dark);
    frmAbout box;
    const auto colour = [&box](const char* name) {
        return box.findChild<QLabel*>(name)->palette().color(QPalette::WindowText);
    };
    const char* const texts[] = {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"};
    for (const char* name : texts) {
        // Each label's text colour against the dark window colour must reach a contrast ratio of
        // 4.5; a failure message names the label and its ratio.
        const double contrast = ContrastRatio(colour(name), dark.color(QPalette::Window));
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(name).arg(contrast)));
    }

    // Switched to a light palette while open, the classic colours return.
    QApplication::setPalette(QPalette(QColor(0xf0, 0xf0, 0xf0)));
    // QTRY_COMPARE polls because the new colours need not be in place when setPalette returns.
    // Once the title has changed, the other labels are checked directly.
    QTRY_COMPARE(colour("lblTitle"), QColor(0, 0, 255));
    QCOMPARE(colour("lblVersion"), QColor(0, 0, 255));
    QCOMPARE(colour("lblDisclaimer"), QColor(Qt::black));
}

void TestAbout::getKeyValue_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("result");
    const QByteArray path = QByteArrayLiteral("/opt/tools/sysinfo");
    QTest::newRow("string ending in NUL") << quint32(RegistryString) << path + '\0' << true << true << "/opt/tools/sysinfo";
    QTest::newRow("string without NUL") << quint32(RegistryString) << path << true << true << "/opt/tools/sysinfo";
    // Only the last character is looked at: a second NUL stays.
    QTest::newRow("two NULs") << quint32(RegistryString) << QByteArray("ab\0\0", 4) << true << true
                              << QString::fromLatin1("ab\0", 3);
    QTest::newRow("empty string") << quint32(RegistryString) << QByteArray() << true << true << "";
    // The four little-endian bytes make 0x12345678, which comes back as uppercase hex behind "&h".
    // The 0x2A and 0 rows show there is no zero padding.
    QTest::newRow("number") << quint32(RegistryNumber32) << QByteArray("\x78\x56\x34\x12", 4) << true << true
                            << "&h12345678";
    QTest::newRow("small number") << quint32(RegistryNumber32) << QByteArray("\x2a\0\0\0", 4) << true << true << "&h2A";
    QTest::newRow("zero") << quint32(RegistryNumber32) << QByteArray(4, '\0') << true << true << "&h0";
    // Type 3 is neither RegistryString nor RegistryNumber32, so the call succeeds but leaves the
    // caller's text as it was.
    QTest::newRow("binary keeps caller text") << 3u << QByteArray("\x01\x02", 2) << true << true << "caller";
    // No value is written for this row, so the lookup fails and empties the text rather than
    // keeping "caller".
    QTest::newRow("missing value empties text") << quint32(RegistryString) << QByteArray() << false << false << "";
}

void TestAbout::getKeyValue()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, present);
    QFETCH(bool, ok);
    QFETCH(QString, result);
    FakeRegistry registry;
    // Rows with present false leave the fake registry empty.
    if (present)
        registry.set(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("V"), type, data);
    QString text = QStringLiteral("caller");
    QCOMPARE(GetKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("V"), text), ok);
    QCOMPARE(text, result);
    // Another root is another key.
    QString other = QStringLiteral("caller");
    QVERIFY(!GetKeyValue(RegistryRoot::CurrentUser, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("V"), other));
    QCOMPARE(other, QString());
}

void TestAbout::startSysInfo_data()
{
    // "<dir>" stands for a temporary folder; "<none>" leaves a key out.
    QTest::addColumn<quint32>("pathType");
    QTest::addColumn<QString>("pathValue");
    QTest::addColumn<QString>("folderValue");
    QTest::addColumn<QString>("fileInFolder");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("message");
    const quint32 sz = RegistryString;
    QTest::newRow("program path") << sz << "/opt/tools/sysinfo" << "<none>" << "" << true
                                  << QStringList{"/opt/tools/sysinfo"} << false;
    // A string program path is the only thing tried when present. In the "program fails to start"
    // row the tool in the folder is not tried after the failure.
    QTest::newRow("program path wins over folder") << sz << "/opt/tools/sysinfo" << "<dir>" << "MSINFO32.EXE" << true
                                                   << QStringList{"/opt/tools/sysinfo"} << false;
    QTest::newRow("folder holding the tool") << 0u << "<none>" << "<dir>" << "MSINFO32.EXE" << true
                                             << QStringList{"<dir>/MSINFO32.EXE"} << false;
    QTest::newRow("folder with trailing separator") << 0u << "<none>" << "<dir>/" << "MSINFO32.EXE" << true
                                                    << QStringList{"<dir>/MSINFO32.EXE"} << false;
    QTest::newRow("tool name in other case") << 0u << "<none>" << "<dir>" << "msinfo32.exe" << true
                                             << QStringList{"<dir>/msinfo32.exe"} << false;
    // A folder without the tool, or one that does not exist, starts nothing and leads to the
    // message.
    QTest::newRow("folder without the tool") << 0u << "<none>" << "<dir>" << "other.exe" << true << QStringList{}
                                             << true;
    QTest::newRow("folder that does not exist") << 0u << "<none>" << "<dir>/gone" << "" << true << QStringList{}
                                                << true;
    // A path value of type 3 is treated like a missing one; with no folder key, nothing starts.
    QTest::newRow("value of another type") << 3u << "/opt/tools/sysinfo" << "<none>" << "" << true << QStringList{}
                                           << true;
    QTest::newRow("neither key") << 0u << "<none>" << "<none>" << "" << true << QStringList{} << true;
    QTest::newRow("program fails to start") << sz << "/opt/tools/sysinfo" << "<dir>" << "MSINFO32.EXE" << false
                                            << QStringList{"/opt/tools/sysinfo"} << true;
    QTest::newRow("tool in folder fails to start") << 0u << "<none>" << "<dir>" << "MSINFO32.EXE" << false
                                                   << QStringList{"<dir>/MSINFO32.EXE"} << true;
}

void TestAbout::startSysInfo()
{
    QFETCH(quint32, pathType);
    QFETCH(QString, pathValue);
    QFETCH(QString, folderValue);
    QFETCH(QString, fileInFolder);
    QFETCH(bool, startSucceeds);
    QFETCH(QStringList, started);
    QFETCH(bool, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty file is enough for the tool to count as present in the folder.
    if (!fileInFolder.isEmpty()) {
        QFile tool(dir.filePath(fileInFolder));
        QVERIFY(tool.open(QIODevice::WriteOnly));
    }
    // Replaces the <dir> marker with the temporary folder's path, so "<dir>/" becomes that path
    // with a trailing separator.
    const auto resolve = [&](QString text) { return text.replace(QLatin1String("<dir>"), dir.path()); };

    FakeRegistry registry;
    FakeProgramStarter starter;
    FakeMessageBoxes messages;
    FakeShellOpener shell;
    // Sets whether the fake reports start requests as succeeding, which the failure rows use to
    // force the message.
    starter.succeeds = startSucceeds;
    if (pathValue != QLatin1String("<none>"))
        registry.set(RegistryRoot::LocalMachine, kPathKey, kPathValue, pathType, Sz(pathValue));
    if (folderValue != QLatin1String("<none>"))
        registry.set(RegistryRoot::LocalMachine, kFolderKey, kFolderValue, RegistryString, Sz(resolve(folderValue)));

    frmAbout box;
    box.show();
    // A real mouse click on the shown box goes through the button's click handling, not a direct
    // call.
    QTest::mouseClick(box.findChild<QPushButton*>("Command4"), Qt::LeftButton);

    QStringList expected;
    for (const QString& path : started)
        expected << resolve(path);
    QCOMPARE(starter.started, expected);
    // No row expects more than one message: a row either starts a tool or shows the single
    // unavailable message.
    QCOMPARE(messages.shown.size(), message ? 1 : 0);
    if (message) {
        const MessageRequest& shown = messages.shown.first();
        QCOMPARE(shown.text, kUnavailable);
        QCOMPARE(shown.title, QStringLiteral("VE3 Redizivi"));
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.parent, &box);
    }
    // The box stays open after the button and never asks the shell opener for anything.
    QVERIFY(box.isVisible());
    QVERIFY(shell.calls.isEmpty());
}

void TestAbout::toolOnSearchPath()
{
#ifdef Q_OS_WIN
    QSKIP("The registry itself answers on Windows");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto makeTool = [&](const QString& name) {
        QFile tool(dir.filePath(name));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // The owner execute bit is set so the file can serve as a runnable program on the search
        // path.
        QVERIFY(tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner));
    };
    const QByteArray savedPath = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", savedPath); });
    // PATH holds only the still-empty temporary folder, so the first lookup finds nothing and
    // returns an empty string.
    qputenv("PATH", dir.path().toLocal8Bit());
    QCOMPARE(FindSystemInformationProgram(), QString());

    // A system report is preferred to a system monitor.
    makeTool(QStringLiteral("xfce4-taskmanager"));
    makeTool(QStringLiteral("hardinfo"));
    QCOMPARE(FindSystemInformationProgram(), dir.filePath(QStringLiteral("hardinfo")));
    // There is no registry to answer.
    QString text = QStringLiteral("caller");
    QVERIFY(!GetKeyValue(RegistryRoot::LocalMachine, kPathKey, kPathValue, text));
    QCOMPARE(text, QString());
    // So the button starts the tool found on the search path.
    FakeProgramStarter starter;
    FakeMessageBoxes messages;
    // StartSysInfo is called with a null parent. With the registry lookup failing, it falls back
    // to the tool found on the search path.
    StartSysInfo(nullptr);
    QCOMPARE(starter.started, QStringList{dir.filePath(QStringLiteral("hardinfo"))});
    QVERIFY(messages.shown.isEmpty());
#endif
}

void TestAbout::links_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    QTest::newRow("mailing list") << "Command1" << QString::fromUtf8(kAboutMailingListUrl);
    QTest::newRow("site") << "Command2" << QString::fromUtf8(kAboutSiteUrl);
    // The artwork responds to clicks too and opens the same site as Command2.
    QTest::newRow("artwork") << "picIcon" << QString::fromUtf8(kAboutSiteUrl);
}

void TestAbout::links()
{
    QFETCH(QString, control);
    QFETCH(QString, address);
    // The two addresses must differ, or the rows could not tell which link a control opens.
    QVERIFY(QString::fromUtf8(kAboutSiteUrl) != QString::fromUtf8(kAboutMailingListUrl));
    FakeShellOpener shell;
    FakeProgramStarter starter;
    frmAbout box;
    box.show();
    QWidget* widget = box.findChild<QWidget*>(control);
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QCOMPARE(shell.calls.size(), 1);
    QCOMPARE(shell.calls.first().target, address);
    // The box must be passed as the owner of the shell request.
    QCOMPARE(shell.calls.first().owner.data(), &box);
    // A link goes through the shell opener only, never the program starter, and the box stays open
    // afterwards.
    QVERIFY(starter.started.isEmpty());
    QVERIFY(box.isVisible());
}

void TestAbout::modalOverOwner()
{
    QWidget owner;
    owner.show();
    frmAbout box(&owner);
    bool modal = false;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* activeModal = nullptr;
    bool ownerIsWindow = false;
    // exec() blocks in its own event loop, so the state is read from a zero-delay timer that fires
    // inside that loop; Close is then clicked to end it.
    QTimer::singleShot(0, &box, [&] {
        modal = box.isModal();
        modality = box.windowModality();
        activeModal = QApplication::activeModalWidget();
        ownerIsWindow = box.parentWidget() == &owner && box.isWindow();
        QTest::mouseClick(box.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    });
    // Keeps a broken Close button from hanging the run.
    QTimer::singleShot(5000, &box, [&] { box.done(-1); });
    const int result = box.exec();
    // Close ends the dialog as rejected; the safety timer's -1 would fail this check.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(modal);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(activeModal, &box);
    QVERIFY(ownerIsWindow);
    QVERIFY(!box.isVisible());
}

void TestAbout::helpKey()
{
    FakeShellOpener shell;
    frmAbout box;
    box.show();
    QApplication::setActiveWindow(&box);
    // F1 goes to the focused button, so the box must be the active window before the key is sent.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(box.findChild<QPushButton*>("Command3"), Qt::Key_F1);
    // asked holds what the fake was asked about before opening: here the help file path once,
    // followed by one open request owned by the box.
    QCOMPARE(shell.asked, QStringList{HelpFilePath()});
    QCOMPARE(shell.calls.size(), 1);
    QCOMPARE(shell.calls.first().target, HelpFilePath());
    QCOMPARE(shell.calls.first().owner.data(), &box);

    // Without a desktop program the help window opens over the box, which would otherwise block it.
    shell.programs = false;
    QTest::keyClick(box.findChild<QPushButton*>("Command3"), Qt::Key_F1);
    // The count stays at one: the second F1 makes no shell request and shows a HelpViewer child of
    // the box instead.
    QCOMPARE(shell.calls.size(), 1);
    auto* viewer = box.findChild<HelpViewer*>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(box.isVisible());
}

// QTEST_MAIN supplies main() with the QApplication that widget tests need; the moc include
// provides the meta-object code for this file's slots.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
