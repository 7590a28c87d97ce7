/*
 * Checks how help is shown and how the compiled help file is read. ShowHelp is tried against a
 * fake desktop opener and fake message boxes, with the compiled file, a missing one, a folder and
 * damaged copies, to see whether it hands the file to a desktop program, opens its own window or
 * shows a message. ChmFile must open only a file whose SHA-256 digest matches HelpFileDigest. The
 * viewer's contents tree, index, links, history, pictures and placement are checked against topics
 * read from the .hhc and .hhk sources with a regular expression, apart from ParseSitemap. Damaged
 * files are copies of the compiled help with a value patched at an offset found from a signature.
 */
#include "chmfile.h"
#include "fakeshell.h"
#include "helpfile.h"
#include "helpviewer.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolBar>
#include <QTreeWidget>
#include <QtEndian>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Both paths come from build-time macros: the compiled help, and the folder holding its contents
// and index sources.
const QString kHelpFile = QStringLiteral(DUVORODE_HELP_FILE);
const QString kHelpSources = QStringLiteral(DUVORODE_HELP_SOURCES);

// SourceTopics always leaves depth at 0, so only name and url are compared between the sources and
// the tree.
struct Topic {
    QString name;
    QUrl url;
    int depth = 0;
};

// The topics of a contents or index source file, read independently of the viewer's own parser.
QList<Topic> SourceTopics(const QString& fileName)
{
    // An unreadable source gives an empty list, which makes the size checks in the tests fail
    // instead of passing with nothing to compare.
    QFile file(kHelpSources + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    // A Name parameter followed, with only white space between, by a Local parameter is one entry,
    // so entries written in another order or without a Local are not counted; the url is "chm:/"
    // plus the Local value.
    static const QRegularExpression entry(
        QStringLiteral(R"re(<param name="Name" value="([^"]*)">\s*<param name="Local" value="([^"]*)">)re"));
    QList<Topic> topics;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        topics.append({match.captured(1), QUrl(QStringLiteral("chm:/") + match.captured(2)), 0});
    }
    return topics;
}

enum class HelpFileKind { Compiled, Missing, Folder, Damaged };

// The help file a route test opens: the compiled one, or one of the given kind in dir.
QString PlaceHelpFile(HelpFileKind kind, const QTemporaryDir& dir)
{
    // Every kind uses the same file name in the temporary folder, except Compiled, which ignores
    // the folder; an empty result means the setup failed, which route checks.
    const QString path = dir.filePath(QStringLiteral("Duvorode.chm"));
    switch (kind) {
    case HelpFileKind::Compiled:
        return kHelpFile;
    case HelpFileKind::Missing:
        return path;
    case HelpFileKind::Folder:
        return QDir().mkdir(path) ? path : QString();
    case HelpFileKind::Damaged: {
        QFile damaged(path);
        // The same four-byte signature as a real file, followed by 200 filler bytes and nothing
        // else.
        const QByteArray bytes = QByteArray("ITSF") + QByteArray(200, '\x7f');
        return damaged.open(QIODevice::WriteOnly) && damaged.write(bytes) == bytes.size() ? path : QString();
    }
    }
    return {};
}

// Finds the browser by object name; null if the window has none of that name.
HelpBrowser* Browser(HelpViewer* viewer) { return viewer->findChild<HelpBrowser*>("brwTopic"); }

// The program's own help window over an owner, on a desktop with no program for help files.
struct OwnHelpWindow {
    // programs is turned off before ShowHelp, so the help takes the own-window route. The members
    // are built in declaration order, so the fake opener exists before the owner and its help
    // window and is destroyed after them.
    OwnHelpWindow()
    {
        shell.programs = false;
        viewer = ShowHelp(&owner, kHelpFile);
    }
    FakeShellOpener shell;
    QWidget owner;
    HelpViewer* viewer = nullptr;
};

// Clicks the first link in the page whose target is href.
bool ClickLink(QTextBrowser* browser, const QString& href)
{
    // Each fragment of each block is searched and the href must match exactly; false means no such
    // link. The caret goes one character into the anchor, is scrolled into view, and the click
    // lands 2 pixels right of it at its vertical centre, so it falls on the link text.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.position() + 1);
            browser->setTextCursor(cursor);
            browser->ensureCursorVisible();
            const QRect caret = browser->cursorRect(cursor);
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, QPoint(caret.x() + 2, caret.center().y()));
            return true;
        }
    }
    return false;
}

void ClickAction(HelpViewer* viewer, const char* name)
{
    // A failed QVERIFY here only returns from this helper and records the failure. The toolbar's
    // button is clicked rather than the action triggered, so the click goes through the widget.
    auto* action = viewer->findChild<QAction*>(name);
    QVERIFY(action);
    QWidget* button = viewer->findChild<QToolBar*>("tlbNavigation")->widgetForAction(action);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

QList<Topic> TreeTopics(QTreeWidget* tree)
{
    QList<Topic> topics;
    // The iterator walks the tree depth first in display order, which matches the order of the
    // source; depth is the count of ancestors, and the url is the one stored under Qt::UserRole.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        topics.append({(*it)->text(0), (*it)->data(0, Qt::UserRole).toUrl(), depth});
    }
    return topics;
}

QByteArray CompiledHelp()
{
    // Empty when the file cannot be read, which makes Damaged return empty too.
    QFile file(kHelpFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put32(QByteArray& bytes, qsizetype at, quint32 value)
{
    // Writes nothing unless all four bytes fit inside the array, so an offset past the end leaves
    // the bytes unchanged.
    if (at >= 0 && at + 4 <= bytes.size())
        qToLittleEndian(value, bytes.data() + at);
}

// The compiled help with one part damaged, found by its signature so that new pages move nothing.
QByteArray Damaged(const QString& how)
{
    // A truncated file keeps its first half. An unknown how, or a patch that does not fit, returns
    // the bytes unchanged, which damagedFile catches by comparing with the compiled file. Flipping
    // a bit hits the byte three quarters in: for 100000 bytes, index 75000.
    QByteArray bytes = CompiledHelp();
    const qsizetype lzx = bytes.indexOf("LZXC");       // compression control data
    const qsizetype directory = bytes.indexOf("ITSP"); // directory header
    if (lzx < 0 || directory < 0)
        return {};
    if (how == QLatin1String("truncated"))
        bytes.truncate(bytes.size() / 2);
    else if (how == QLatin1String("window size 0"))
        Put32(bytes, lzx + 12, 0);
    else if (how == QLatin1String("windows per reset 0"))
        Put32(bytes, lzx + 16, 0);
    else if (how == QLatin1String("control version 1"))
        Put32(bytes, lzx + 4, 1);
    else if (how == QLatin1String("huge directory blocks"))
        Put32(bytes, directory + 16, 0xd0000000u);
    else if (how == QLatin1String("one bit of a page"))
        bytes[bytes.size() * 3 / 4] = char(bytes.at(bytes.size() * 3 / 4) ^ 1);
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    // True only when the whole array was written.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the enum as a data column.
Q_DECLARE_METATYPE(HelpFileKind)

class tst_HelpViewer final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void route_data();
    void route();
    void damagedFile_data();
    void damagedFile();
    void opensOnlyItsOwnFile_data();
    void opensOnlyItsOwnFile();
    void fileChangedWhileOpen();
    void programHelpFile();
    void oneWindowPerHost();
    void startPage();
    void contentsListsEveryTopic();
    void links_data();
    void links();
    void pictureFromInsideFile();
    void index();
    void webLinkGoesToDesktop();
    void sitemap_data();
    void sitemap();
    void opensOverItsOwner();
    void pictureFitsThePane();
};

void tst_HelpViewer::initTestCase()
{
    // Every later test needs the compiled help; the path is printed when it is missing.
    QVERIFY2(QFileInfo(kHelpFile).isFile(), qPrintable(kHelpFile));
    // A page or picture the window cannot find inside the file shows up as one of these.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No document for|Cannot open file")));
}

void tst_HelpViewer::route_data()
{
    // programs sets whether the fake desktop has a program for help files; desktop means one
    // hand-over to it is expected, window means an own help window is expected, and message is the
    // expected start of any message, with %1 for the path.
    QTest::addColumn<HelpFileKind>("file");
    QTest::addColumn<bool>("programs");
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("message");
    const QString notFound = QStringLiteral("The help file was not found:\n%1");
    QTest::newRow("desktop has a program") << HelpFileKind::Compiled << true << true << false << "";
    QTest::newRow("no program: own window") << HelpFileKind::Compiled << false << false << true << "";
    QTest::newRow("missing file") << HelpFileKind::Missing << true << false << false << notFound;
    QTest::newRow("missing file, no program") << HelpFileKind::Missing << false << false << false << notFound;
    QTest::newRow("folder in its place") << HelpFileKind::Folder << false << false << false << notFound;
    QTest::newRow("damaged file, no program") << HelpFileKind::Damaged << false << false << false
                                              << "The help file \"%1\" is damaged.";
    // The desktop's program is trusted with a file it claims.
    QTest::newRow("damaged file, desktop program") << HelpFileKind::Damaged << true << true << false << "";
}

void tst_HelpViewer::route()
{
    QFETCH(HelpFileKind, file);
    QFETCH(bool, programs);
    QFETCH(bool, desktop);
    QFETCH(bool, window);
    QFETCH(QString, message);

    // The temporary folder must outlive ShowHelp, since the folder and damaged kinds are placed
    // inside it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = PlaceHelpFile(file, dir);
    QVERIFY(!path.isEmpty());


    FakeShellOpener shell;
    FakeMessageBoxes messages;
    shell.programs = programs;
    QWidget owner;
    HelpViewer* viewer = ShowHelp(&owner, path);

    // A hand-over must name the file and the window the help was asked from.
    QCOMPARE(shell.calls.size(), desktop ? 1 : 0);
    if (desktop) {
        QCOMPARE(shell.calls.first().target, path);
        QCOMPARE(shell.calls.first().owner.data(), &owner);
    }
    // The desktop is asked only about a file that is there.
    const bool there = file == HelpFileKind::Compiled || file == HelpFileKind::Damaged;
    // shell.asked records the files the desktop was asked about.
    QCOMPARE(shell.asked, there ? QStringList{path} : QStringList());
    QCOMPARE(viewer != nullptr, window);
    QCOMPARE(owner.findChildren<HelpViewer*>().size(), window ? 1 : 0);
    if (window) {
        QCOMPARE(viewer->parentWidget(), &owner);
        QVERIFY(viewer->isWindow());
        QVERIFY(viewer->isVisible());
    }
    QCOMPARE(messages.shown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        const MessageRequest& shown = messages.shown.first();
        // Only the start is compared, since the message can go on past it; the path appears with
        // the platform's separators.
        QVERIFY2(shown.text.startsWith(message.arg(QDir::toNativeSeparators(path))), qPrintable(shown.text));
        QCOMPARE(shown.parent, &owner);
        QCOMPARE(shown.title, QStringLiteral("VE3 Redizivi"));
    }
}

void tst_HelpViewer::damagedFile_data()
{
    QTest::addColumn<QString>("how");
    // Each of these crashed chmlib (division by zero, bad pointer) or made it allocate gigabytes.
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("window size 0") << "window size 0";
    QTest::newRow("windows per reset 0") << "windows per reset 0";
    QTest::newRow("control version 1") << "control version 1";
    QTest::newRow("huge directory blocks") << "huge directory blocks";
    QTest::newRow("one bit of a page") << "one bit of a page";
}

void tst_HelpViewer::damagedFile()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Duvorode.chm"));
    // Damaged returns empty when a signature is missing, and the second check makes sure the
    // damage changed something.
    const QByteArray damaged = Damaged(how);
    QVERIFY(!damaged.isEmpty());
    QVERIFY(damaged != CompiledHelp());
    QVERIFY(WriteFile(path, damaged));

    FakeShellOpener shell;
    shell.programs = false;
    FakeMessageBoxes messages;
    QWidget owner;
    // With no desktop program, a damaged file gives no window, only the warning checked below.
    QVERIFY(!ShowHelp(&owner, path));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().text,
             QStringLiteral("The help file \"%1\" is damaged.\nInstalling the program again repairs it.")
                 .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(messages.shown.first().icon, QMessageBox::Warning);
    QVERIFY(owner.findChildren<HelpViewer*>().isEmpty());

    // The same place with the file as compiled opens as usual.
    QVERIFY(WriteFile(path, CompiledHelp()));
    QVERIFY(ShowHelp(&owner, path));
    QCOMPARE(messages.shown.size(), 1);
}

void tst_HelpViewer::opensOnlyItsOwnFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<int>("state");
    // The digest of the compiled file as built is what the program must expect.
    const QByteArray own = QCryptographicHash::hash(CompiledHelp(), QCryptographicHash::Sha256);
    QCOMPARE(HelpFileDigest(), own);
    const auto open = int(ChmFile::State::Open);
    const auto damaged = int(ChmFile::State::Damaged);
    const auto unreadable = int(ChmFile::State::Unreadable);
    QTest::newRow("its own") << "copy" << own << open;
    // An empty digest or one that does not match gives Damaged, so a file with no known digest is
    // never opened.
    QTest::newRow("no digest known") << "copy" << QByteArray() << damaged;
    QTest::newRow("another digest") << "copy" << QCryptographicHash::hash("other", QCryptographicHash::Sha256)
                                    << damaged;
    QTest::newRow("missing") << "missing" << own << unreadable;
    QTest::newRow("folder") << "folder" << own << unreadable;
#ifdef Q_OS_UNIX
    // Opening a FIFO for reading would wait for a writer for ever.
    QTest::newRow("FIFO") << "fifo" << own << unreadable;
#endif
}

void tst_HelpViewer::opensOnlyItsOwnFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, digest);
    QFETCH(int, state);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Duvorode.chm"));
    if (file == QLatin1String("copy"))
        QVERIFY(WriteFile(path, CompiledHelp()));
    else if (file == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
#ifdef Q_OS_UNIX
    else if (file == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif

    // state, isOpen and a read of the start page must all agree.
    const ChmFile chm(QFile::encodeName(path), digest);
    QCOMPARE(int(chm.state()), state);
    QCOMPARE(chm.isOpen(), state == int(ChmFile::State::Open));
    QCOMPARE(chm.read("/index.html").has_value(), state == int(ChmFile::State::Open));
}

void tst_HelpViewer::fileChangedWhileOpen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Duvorode.chm"));
    QVERIFY(WriteFile(path, CompiledHelp()));
    const ChmFile chm(QFile::encodeName(path), HelpFileDigest());
    QVERIFY(chm.isOpen());
    // Pages are read as the window asks for them, long after the check.
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::ReadWrite));
    QVERIFY(changed.write(Damaged(QStringLiteral("window size 0"))) > 0);
    changed.close();
    QVERIFY(chm.read("/editor.html").has_value());
    QVERIFY(chm.read(chm.homePage()).has_value());
}

// Without a path, ShowHelp uses HelpFilePath; with the opener's programs left unset, one hand-over
// of that path is expected.
void tst_HelpViewer::programHelpFile()
{
    // The tests sit beside the compiled help, where the program looks for it.
    QCOMPARE(QFileInfo(HelpFilePath()).canonicalFilePath(), QFileInfo(kHelpFile).canonicalFilePath());
    FakeShellOpener shell;
    QWidget owner;
    ShowHelp(&owner);
    QCOMPARE(shell.calls.size(), 1);
    QCOMPARE(shell.calls.first().target, HelpFilePath());
}

void tst_HelpViewer::oneWindowPerHost()
{
    FakeShellOpener shell;
    shell.programs = false;
    QWidget main;
    HelpViewer* first = ShowHelp(&main, kHelpFile);
    QVERIFY(first);
    // A second request from the same window brings back the same help window.
    QCOMPARE(ShowHelp(&main, kHelpFile), first);

    // A window of the program's own, like the editor, shares the main window's help.
    QWidget editor(&main, Qt::Window);
    QLineEdit field(&editor);
    QCOMPARE(ShowHelp(&field, kHelpFile), first);

    // A modal window gets its own help window, which it would otherwise block.
    QDialog about(&main);
    about.setModal(true);
    HelpViewer* fromModal = ShowHelp(&about, kHelpFile);
    QVERIFY(fromModal);
    QVERIFY(fromModal != first);
    QCOMPARE(fromModal->parentWidget(), &about);

    // Closing a help window ends it; the next request opens a new one.
    QPointer<HelpViewer> closed = first;
    first->close();
    // QTRY_VERIFY keeps the event loop running until the QPointer turns null, so a deletion that
    // happens later in the event loop still counts.
    QTRY_VERIFY(closed.isNull());
    QVERIFY(ShowHelp(&main, kHelpFile));
    // Only direct children of the main window are counted, so the dialog's help window is left
    // out, and the closed one must be gone.
    QCOMPARE(main.findChildren<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

void tst_HelpViewer::startPage()
{
    OwnHelpWindow help;
    HelpViewer* viewer = help.viewer;
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Duvorode Help"));
    // Closing the help window must not end the program.
    QVERIFY(!viewer->testAttribute(Qt::WA_QuitOnClose));
    HelpBrowser* browser = Browser(viewer);
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/index.html")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Welcome to Duvorode"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("A playlist in five steps")));
    QVERIFY(!viewer->findChild<QAction*>("cmdBack")->isEnabled());
    QVERIFY(!viewer->findChild<QAction*>("cmdForward")->isEnabled());
    QCOMPARE(viewer->findChild<QTreeWidget*>("tvwContents")->currentItem()->text(0),
             QStringLiteral("Welcome to Duvorode"));

    // The style sheet comes from inside the file too: headings take its colour.
    bool styled = false;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text() == QLatin1String("A playlist in five steps")) {
            // The heading's colour has to come from the style sheet stored in the help file.
            QCOMPARE(block.begin().fragment().charFormat().foreground().color(), QColor(QStringLiteral("#1e3c72")));
            styled = true;
        }
    }
    QVERIFY(styled);
}

void tst_HelpViewer::contentsListsEveryTopic()
{
    const QList<Topic> expected = SourceTopics(QStringLiteral("Duvorode.hhc"));
    // At least ten topics shows the source was found and matched, not just parsed to nothing.
    QVERIFY(expected.size() >= 10);

    OwnHelpWindow help;
    HelpViewer* viewer = help.viewer;
    QVERIFY(viewer);
    auto* tree = viewer->findChild<QTreeWidget*>("tvwContents");
    const QList<Topic> listed = TreeTopics(tree);
    // The tree must list the same topics in the same order; depth is not compared.
    QCOMPARE(listed.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(listed[i].name, expected[i].name);
        QCOMPARE(listed[i].url, expected[i].url);
    }

    // Every entry opens its page.
    HelpBrowser* browser = Browser(viewer);
    // Each item is scrolled into view and clicked at the centre of its rectangle, and the browser
    // must then show that item's url.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        tree->scrollToItem(*it);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
        QCOMPARE(browser->source(), (*it)->data(0, Qt::UserRole).toUrl());
        QVERIFY(!browser->documentTitle().isEmpty());
    }
}

void tst_HelpViewer::links_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("topic");
    // href is the link as written in the start page; source is the url it must resolve to, with a
    // place in a page keeping its fragment.
    QTest::newRow("page") << "editor.html" << "chm:/editor.html" << "The playlist editor" << "The playlist editor";
    QTest::newRow("place in a page") << "playlists.html#where" << "chm:/playlists.html#where" << "Saving playlists"
                                     << "Saving playlists";
}

void tst_HelpViewer::links()
{
    QFETCH(QString, href);
    QFETCH(QString, source);
    QFETCH(QString, title);
    QFETCH(QString, topic);
    OwnHelpWindow help;
    HelpViewer* viewer = help.viewer;
    QVERIFY(viewer);
    // The window must be on screen so that clicks land on real geometry.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    HelpBrowser* browser = Browser(viewer);
    auto* back = viewer->findChild<QAction*>("cmdBack");
    auto* forward = viewer->findChild<QAction*>("cmdForward");
    auto* tree = viewer->findChild<QTreeWidget*>("tvwContents");

    QVERIFY(ClickLink(browser, href));
    QCOMPARE(browser->source(), QUrl(source));
    QCOMPARE(browser->documentTitle(), title);
    QCOMPARE(tree->currentItem()->text(0), topic);
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());
    // A link inside the file must not be handed to the desktop.
    QVERIFY(help.shell.calls.isEmpty());

    // Going back to the start page also moves the contents tree's current item there and enables
    // Forward.
    ClickAction(viewer, "cmdBack");
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/index.html")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Welcome to Duvorode"));
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Welcome to Duvorode"));
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());

    ClickAction(viewer, "cmdForward");
    QCOMPARE(browser->source(), QUrl(source));
    QCOMPARE(browser->documentTitle(), title);

    // Back to the start page with Home; Back then returns to the topic.
    ClickAction(viewer, "cmdHome");
    QCOMPARE(browser->source(), QUrl(QStringLiteral("chm:/index.html")));
    ClickAction(viewer, "cmdBack");
    QCOMPARE(browser->source(), QUrl(source));
}

void tst_HelpViewer::pictureFromInsideFile()
{
    OwnHelpWindow help;
    HelpViewer* viewer = help.viewer;
    QVERIFY(viewer);
    HelpBrowser* browser = Browser(viewer);
    QVERIFY(ClickLink(browser, QStringLiteral("mainwindow.html")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("The main window"));

    QString picture;
    // Scanning stops after the first block that holds an image; that block supplies the name.
    for (QTextBlock block = browser->document()->begin(); block.isValid() && picture.isEmpty(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                picture = it.fragment().charFormat().toImageFormat().name();
        }
    }
    QCOMPARE(picture, QStringLiteral("images/main-window.png"));
    // The relative name resolves inside the help file, and the decoded picture must be the full
    // 674 by 426.
    const QImage image = QImage::fromData(
        browser->loadResource(QTextDocument::ImageResource, QUrl(picture)).toByteArray());
    QCOMPARE(image.size(), QSize(674, 426));
    // Nothing outside the help file is fetched, not even a file beside it.
    QVERIFY(browser->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(kHelpFile)).isNull());
    QVERIFY(browser->loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("chm:/absent.html"))).isNull());
}

void tst_HelpViewer::index()
{
    OwnHelpWindow help;
    HelpViewer* viewer = help.viewer;
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    auto* list = viewer->findChild<QListWidget*>("lstIndex");
    // The index has one row per entry matched in the .hhk source.
    QCOMPARE(list->count(), SourceTopics(QStringLiteral("Duvorode.hhk")).size());

    auto* keyword = viewer->findChild<QLineEdit*>("txtIndex");
    keyword->setFocus();
    // Typing "track s" must select "Track Stats", so matching ignores case; Return opens its page.
    QTest::keyClicks(keyword, QStringLiteral("track s"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Track Stats"));
    QTest::keyClick(keyword, Qt::Key_Return);
    QCOMPARE(Browser(viewer)->source(), QUrl(QStringLiteral("chm:/trackstats.html")));

    // A keyword nothing starts with leaves the choice where it was.
    QTest::keyClicks(keyword, QStringLiteral("zz"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Track Stats"));
}

void tst_HelpViewer::webLinkGoesToDesktop()
{
    OwnHelpWindow help;
    HelpViewer* viewer = help.viewer;
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    HelpBrowser* browser = Browser(viewer);
    // The page is replaced with a web link, which must go to the desktop with the help window as
    // owner, not open in the browser.
    browser->setHtml(QStringLiteral("<p><a href=\"https://example.org/page\">site</a></p>"));
    QVERIFY(ClickLink(browser, QStringLiteral("https://example.org/page")));
    QCOMPARE(help.shell.calls.size(), 1);
    QCOMPARE(help.shell.calls.first().target, QStringLiteral("https://example.org/page"));
    QCOMPARE(help.shell.calls.first().owner.data(), viewer);
}

void tst_HelpViewer::sitemap_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QStringList>("entries");
    // Each entry is written as depth, name and local joined by "|". The site properties object is
    // skipped, depth follows list nesting, and Local may come before Name.
    QTest::newRow("nested lists") << QByteArray(
        "<OBJECT type=\"text/site properties\"><param name=\"Name\" value=\"skip\"></OBJECT>"
        "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Book\"></OBJECT>"
        "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Page\">"
        "<param name=\"Local\" value=\"a/page.html\"></OBJECT></UL>"
        "<LI><OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"b.html\"><param name=\"Name\" value=\"Next\"></OBJECT></UL>")
        << QStringList{"0|Book|", "1|Page|a/page.html", "0|Next|b.html"};
    // Lower-case tags, single-quoted and unquoted values, and named and numeric entities must all
    // be read.
    QTest::newRow("lower case, single quotes, entities") << QByteArray(
        "<ul><li><object type='text/sitemap'><param name='name' value='Tom &amp; Jerry &#233;&#x41;'>"
        "<param name=local value=t.html></object></ul>")
        << QStringList{QString::fromUtf8("0|Tom & Jerry \xc3\xa9" "A|t.html")};
    QTest::newRow("first of several names") << QByteArray(
        "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Key\">"
        "<param name=\"Name\" value=\"Other\"><param name=\"Local\" value=\"k.html\"></OBJECT></UL>")
        << QStringList{"0|Key|k.html"};
    // An entry without a name is dropped.
    QTest::newRow("entry without a name") << QByteArray(
        "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"k.html\"></OBJECT></UL>")
        << QStringList{};
    QTest::newRow("not a sitemap") << QByteArray("<html><body><p>plain</p></body></html>") << QStringList{};
}

void tst_HelpViewer::sitemap()
{
    QFETCH(QByteArray, html);
    QFETCH(QStringList, entries);
    QStringList parsed;
    for (const SitemapEntry& entry : ParseSitemap(html))
        parsed << QString::number(entry.depth) + QLatin1Char('|') + entry.name + QLatin1Char('|') + entry.local;
    QCOMPARE(parsed, entries);
}

void tst_HelpViewer::opensOverItsOwner()
{
    FakeShellOpener shell;
    shell.programs = false;
    QWidget owner;
    QRect place(0, 0, 500, 400);
    // The owner is set 20 right and 10 down from the screen's centre, so a help window centred on
    // the screen would be about 30 off in Manhattan length, over the allowed 4.
    place.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center() + QPoint(20, 10));
    owner.setGeometry(place);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    HelpViewer* viewer = ShowHelp(&owner, kHelpFile);
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // Centred over the window it came from, not left where the screen begins.
    const QPoint offset = viewer->frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    // The help window must also fit inside the screen's usable area.
    QVERIFY(viewer->screen()->availableGeometry().contains(viewer->frameGeometry()));
}

void tst_HelpViewer::pictureFitsThePane()
{
    OwnHelpWindow help;
    QVERIFY(help.viewer);
    QVERIFY(QTest::qWaitForWindowExposed(help.viewer));
    HelpBrowser* browser = Browser(help.viewer);
    QVERIFY(ClickLink(browser, QStringLiteral("mainwindow.html")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("The main window"));
    // Gives the first image's format, or an empty one with width 0 when the page has none.
    const auto picture = [browser]() -> QTextImageFormat {
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat())
                    return it.fragment().charFormat().toImageFormat();
            }
        }
        return {};
    };
    // Narrower than the picture: scaled down to the pane, its shape kept, no sideways scrolling.
    for (const int paneWidth : {420, 560}) {
        help.viewer->resize(paneWidth + 300, 600);
        auto* splitter = qobject_cast<QSplitter*>(help.viewer->centralWidget());
        QVERIFY(splitter);
        splitter->setSizes({help.viewer->width() - paneWidth, paneWidth});
        // QTRY waits for the layout to catch up with the resize; the second check keeps the
        // picture within 60 pixels of the pane, so it is scaled to fit, not shrunk further.
        QTRY_VERIFY(picture().width() <= browser->viewport()->width());
        QVERIFY(picture().width() > browser->viewport()->width() - 60);
        // The format's sizes are floating point, so the ratio must stay within 0.01 of 426/674,
        // about 0.632.
        QVERIFY(qAbs(picture().height() / picture().width() - 426.0 / 674.0) < 0.01);
        QTRY_COMPARE(browser->horizontalScrollBar()->maximum(), 0);
    }
    // No empty band under it: its paragraph is about as tall as the picture.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        // The paragraph holding the picture, marked by the object replacement character, must be
        // less than 40 pixels taller than the picture.
        if (block.text().contains(QChar::ObjectReplacementCharacter))
            QVERIFY(browser->document()->documentLayout()->blockBoundingRect(block).height() < picture().height() + 40);
    }
    // Wide enough: its own size.
    help.viewer->resize(1200, 700);
    // A 970-pixel pane is wider than 674, so the picture must be back at 674 by 426.
    qobject_cast<QSplitter*>(help.viewer->centralWidget())->setSizes({230, 970});
    QTRY_COMPARE(picture().width(), 674.0);
    QCOMPARE(picture().height(), 426.0);
}

// Creates the application the widgets need and runs every test slot.
QTEST_MAIN(tst_HelpViewer)
#include "tst_helpviewer.moc"
