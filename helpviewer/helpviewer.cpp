/*
 * Builds the program's help window and feeds it from a help file's bytes. ShowHelp checks the file
 * and hands it to the desktop when the desktop can open that type. Otherwise it reuses a window
 * already showing the file, or opens a ChmFile and gives it to a new HelpViewer. The viewer fills
 * its contents tree and index list from the file's sitemaps. Its HelpBrowser fetches every page,
 * picture and style sheet through loadResource from that same ChmFile. Link clicks come back to
 * the viewer, and each page change selects the matching contents entry again.
 */
#include "helpviewer.h"

#include "chmfile.h"
#include "helpfile.h"
#include "messagebox.h"
#include "shexit.h"
#include "windowsetup.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Pages inside the help file are addressed as chm:/path, so links between them resolve as usual.
const QString kScheme = QStringLiteral("chm");


// Two addresses of one page that differ only in their #anchor compare equal once both pass through
// this, as brwTopic_SourceChange needs.
QUrl WithoutFragment(QUrl url)
{
    url.setFragment(QString());
    return url;
}

// The help window stays with the program's main window; a modal window keeps its own, or it would block it.
QWidget* HelpHost(QWidget* owner)
{
    QWidget* host = owner ? owner->window() : nullptr;
    // Climbs through each parent's window until it meets a modal window or one with no parent. For
    // a tool window over the main window the host is the main window; inside a modal dialog it is
    // that dialog. The host is null when owner is null.
    while (host && !host->isModal() && host->parentWidget())
        host = host->parentWidget()->window();
    return host;
}

// Centred over the window the help was asked from and kept on its screen, as a dialog opens.
void PlaceOver(QWidget* window, const QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window keeps the place the system gives it.
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The size is capped at nine tenths of the free area. On a 1920 by 1040 area the cap is 1728
    // by 936, so the 840 by 600 default is kept.
    QRect place(QPoint(), window->size().boundedTo(room.size() * 9 / 10));
    // A hidden or absent owner has no useful frame to centre on, so the window is centred on the
    // screen instead.
    place.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : room.center());
    // QRect's right() is left + width - 1, hence the + 1. With right 1919 and a width of 840, the
    // left edge may go up to 1080.
    place.moveLeft(qBound(room.left(), place.left(), room.right() - place.width() + 1));
    place.moveTop(qBound(room.top(), place.top(), room.bottom() - place.height() + 1));
    window->resize(place.size());
    window->move(place.topLeft());
}

} // namespace

HelpBrowser::HelpBrowser(std::unique_ptr<ChmFile> file, QWidget* parent)
    : QTextBrowser(parent), m_file(std::move(file))
{
    // Links are followed by the window: pages inside the file here, web addresses by the desktop.
    setOpenLinks(false);
    // Each new page has its pictures fitted as soon as it is shown, not only when the pane is
    // resized.
    connect(this, &QTextBrowser::sourceChanged, this, &HelpBrowser::fitPictures);
}

void HelpBrowser::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    fitPictures();
}

void HelpBrowser::fitPictures()
{
    // The picture's natural size is kept in two custom format properties so that a shrunk picture
    // can grow back later. The format's own width and height hold only the size shown.
    constexpr int kNaturalWidth = QTextFormat::UserProperty;
    constexpr int kNaturalHeight = QTextFormat::UserProperty + 1;
    // The pane is the viewport less the document margin on both sides; each block's margins and
    // indent are taken off again below.
    const qreal pane = viewport()->width() - 2 * document()->documentMargin();
    QTextCursor cursor(document());
    // All size changes go into one edit block, so they count as a single editing operation.
    cursor.beginEditBlock();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.hasProperty(kNaturalWidth)) {
                QSizeF natural(picture.width(), picture.height());
                // A picture whose HTML gives no size is decoded through loadResource to learn its
                // size. A picture that cannot be found or decoded gives an empty size and is
                // skipped.
                if (natural.width() <= 0 || natural.height() <= 0)
                    natural = QImage::fromData(loadResource(QTextDocument::ImageResource, QUrl(picture.name())).toByteArray()).size();
                if (natural.isEmpty())
                    continue;
                picture.setProperty(kNaturalWidth, natural.width());
                picture.setProperty(kNaturalHeight, natural.height());
            }
            const qreal naturalWidth = picture.doubleProperty(kNaturalWidth);
            const qreal room = pane - block.blockFormat().leftMargin() - block.blockFormat().rightMargin()
                               - block.blockFormat().indent() * document()->indentWidth();
            // The width is no wider than the natural width or the room, never under 1, and floored
            // to whole pixels. A 1200 by 800 picture in 600 of room becomes 600 wide and round(800
            // × 600 / 1200) = 400 high.
            const qreal width = std::floor(qMax<qreal>(1, qMin(naturalWidth, room)));
            // A picture already at that width is left alone, so a repeated call makes no edits.
            if (width == picture.width())
                continue;
            picture.setWidth(width);
            picture.setHeight(std::round(picture.doubleProperty(kNaturalHeight) * width / naturalWidth));
            // The cursor selects just this fragment, so the new size applies to this picture
            // alone.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
    cursor.endEditBlock();
}

HelpBrowser::~HelpBrowser() = default;

QUrl HelpBrowser::pageUrl(const QString& path)
{
    // Resolving against chm:/ always gives an absolute address. Both "editor.html" and
    // "/editor.html" become chm:/editor.html.
    QUrl root;
    root.setScheme(kScheme);
    root.setPath(QStringLiteral("/"));
    return root.resolved(QUrl(path));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // A relative name, such as a picture's src, is resolved against the document's URL, that is,
    // the page now shown.
    const QUrl url = name.isRelative()
        ? QUrl(document()->metaInformation(QTextDocument::DocumentUrl)).resolved(name)
        : name;
    // Nothing outside the help file is fetched: no local files, no network.
    if (url.scheme() != kScheme)
        return {};
    // The path is fully decoded, so a name written with %20 in a link is looked up with a space.
    // An absent object gives an empty QVariant.
    const auto data = m_file->read(url.path(QUrl::FullyDecoded).toUtf8());
    if (!data)
        return {};
    // Style sheets are returned as text; pages and pictures are returned as the raw bytes read.
    if (type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(*data);
    return *data;
}

HelpViewer::HelpViewer(std::unique_ptr<ChmFile> file, const QString& helpFile, QWidget* parent)
    : QMainWindow(parent), m_helpFile(helpFile)
{
    // Closing the window frees it, and with it the browser and, through the browser, the ChmFile.
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window does not keep the program running once its windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(QIcon(QStringLiteral(":/images/help.svg")));

    // The order matters. Controls must exist before they are laid out and connected. Form_Load's
    // first setSource must come after connectControls so that brwTopic_SourceChange marks the home
    // page in the contents.
    createControls(std::move(file));
    placeControls();
    connectControls();
    Form_Load();
}

void HelpViewer::createControls(std::unique_ptr<ChmFile> file)
{
    QStyle* look = style();
    cmdBack = Named(new QAction(look->standardIcon(QStyle::SP_ArrowBack), tr("&Back"), this), "cmdBack");
    cmdBack->setShortcut(QKeySequence::Back);
    // Back and Forward start disabled; from then on they follow the browser's backwardAvailable
    // and forwardAvailable signals.
    cmdBack->setEnabled(false);
    cmdForward = Named(new QAction(look->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"), this), "cmdForward");
    cmdForward->setShortcut(QKeySequence::Forward);
    cmdForward->setEnabled(false);
    cmdHome = Named(new QAction(look->standardIcon(QStyle::SP_DirHomeIcon), tr("&Home"), this), "cmdHome");

    tabNavigation = Named(new QTabWidget(this), "tabNavigation");
    tvwContents = Named(new QTreeWidget(tabNavigation), "tvwContents");
    tvwContents->setHeaderHidden(true);
    tvwContents->setColumnCount(1);
    auto* indexPage = new QWidget(tabNavigation);
    txtIndex = Named(new QLineEdit(indexPage), "txtIndex");
    txtIndex->setPlaceholderText(tr("Type a keyword"));
    txtIndex->setClearButtonEnabled(true);
    lstIndex = Named(new QListWidget(indexPage), "lstIndex");
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(txtIndex);
    indexLayout->addWidget(lstIndex);
    tabNavigation->addTab(tvwContents, tr("&Contents"));
    tabNavigation->addTab(indexPage, tr("&Index"));

    // The browser takes ownership of the ChmFile; the viewer reaches it afterwards through
    // brwTopic->file().
    brwTopic = Named(new HelpBrowser(std::move(file), this), "brwTopic");
}

void HelpViewer::placeControls()
{
    auto* tools = Named(addToolBar(tr("Navigation")), "tlbNavigation");
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addAction(cmdBack);
    tools->addAction(cmdForward);
    tools->addAction(cmdHome);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(tabNavigation);
    splitter->addWidget(brwTopic);
    // Extra width goes to the topic pane. The starting sizes add up to the window's 840-pixel
    // width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 610});
    setCentralWidget(splitter);
    resize(840, 600);
}

void HelpViewer::connectControls()
{
    connect(cmdBack, &QAction::triggered, brwTopic, &QTextBrowser::backward);
    connect(cmdForward, &QAction::triggered, brwTopic, &QTextBrowser::forward);
    connect(cmdHome, &QAction::triggered, brwTopic, &QTextBrowser::home);
    connect(brwTopic, &QTextBrowser::backwardAvailable, cmdBack, &QAction::setEnabled);
    connect(brwTopic, &QTextBrowser::forwardAvailable, cmdForward, &QAction::setEnabled);
    connect(brwTopic, &QTextBrowser::anchorClicked, this, &HelpViewer::brwTopic_Link);
    connect(brwTopic, &QTextBrowser::sourceChanged, this, &HelpViewer::brwTopic_SourceChange);
    // Both signals are needed. currentItemChanged follows the keyboard, and itemClicked opens an
    // entry that is already current, which currentItemChanged does not report.
    connect(tvwContents, &QTreeWidget::currentItemChanged, this, &HelpViewer::tvwContents_Click);
    connect(tvwContents, &QTreeWidget::itemClicked, this, &HelpViewer::tvwContents_Click);
    connect(txtIndex, &QLineEdit::textChanged, this, &HelpViewer::txtIndex_Change);
    connect(txtIndex, &QLineEdit::returnPressed, this, &HelpViewer::txtIndex_Enter);
    connect(lstIndex, &QListWidget::itemClicked, this, &HelpViewer::lstIndex_Click);
    connect(lstIndex, &QListWidget::itemActivated, this, &HelpViewer::lstIndex_Click);
}

void HelpViewer::Form_Load()
{
    const ChmFile& file = brwTopic->file();
    setWindowTitle(file.title().isEmpty() ? tr("Help") : file.title());

    // Each entry hangs under the last entry one level up.
    QList<QTreeWidgetItem*> parents;
    for (const SitemapEntry& entry : file.contents()) {
        // A depth is clamped to at most one below the deepest open level, so a jump from depth 0
        // to 3 hangs under the last entry. Depths 0, 1, 2, 1 give A, then B under A, then C under
        // B, then D under A, because resize(1) cuts the chain back to [A].
        const int depth = qMin(entry.depth, int(parents.size()));
        parents.resize(depth);
        auto* item = parents.isEmpty() ? new QTreeWidgetItem(tvwContents) : new QTreeWidgetItem(parents.last());
        item->setText(0, entry.name);
        // An entry without a page gets no address, so clicking it opens nothing.
        if (!entry.local.isEmpty())
            item->setData(0, Qt::UserRole, HelpBrowser::pageUrl(entry.local));
        parents << item;
    }
    tvwContents->expandAll();

    for (const SitemapEntry& entry : file.index()) {
        auto* item = new QListWidgetItem(entry.name, lstIndex);
        if (!entry.local.isEmpty())
            item->setData(Qt::UserRole, HelpBrowser::pageUrl(entry.local));
    }
    // Tab 1 is the Index page; a file without index entries loses that tab.
    if (lstIndex->count() == 0)
        tabNavigation->removeTab(1);

    // ShowHelp builds this window only for a file whose home page is non-empty.
    brwTopic->setSource(HelpBrowser::pageUrl(QString::fromUtf8(file.homePage())));
}

void HelpViewer::tvwContents_Click(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QUrl url = item->data(0, Qt::UserRole).toUrl();
    // A heading without a page holds no URL, so the topic stays as it is.
    if (url.isValid())
        brwTopic->setSource(url);
}

void HelpViewer::txtIndex_Change(const QString& text)
{
    for (int row = 0; row < lstIndex->count(); ++row) {
        QListWidgetItem* item = lstIndex->item(row);
        // The first entry in the file's order whose name starts with the typed text, ignoring
        // case, is selected and scrolled to the top; nothing opens until Enter or a click. Empty
        // text matches the first entry, and text matching nothing leaves the selection unchanged.
        if (item->text().startsWith(text, Qt::CaseInsensitive)) {
            lstIndex->setCurrentItem(item);
            lstIndex->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void HelpViewer::txtIndex_Enter()
{
    // With no current entry, lstIndex_Click returns at once.
    lstIndex_Click(lstIndex->currentItem());
}

void HelpViewer::lstIndex_Click(QListWidgetItem* item)
{
    if (!item)
        return;
    const QUrl url = item->data(Qt::UserRole).toUrl();
    if (url.isValid())
        brwTopic->setSource(url);
}

void HelpViewer::brwTopic_Link(const QUrl& url)
{
    // chm: links go through setSource, so they join the Back and Forward history. http and https
    // go to ShellExecuteOpen, and any other scheme is ignored.
    if (url.scheme() == kScheme)
        brwTopic->setSource(url);
    else if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        ShellExecuteOpen(this, url.toString());
}

void HelpViewer::brwTopic_SourceChange(const QUrl& url)
{
    const QUrl page = WithoutFragment(url);
    for (QTreeWidgetItemIterator it(tvwContents); *it; ++it) {
        if (WithoutFragment((*it)->data(0, Qt::UserRole).toUrl()) == page) {
            // Signals are blocked so the selection does not fire tvwContents_Click and load the
            // page again without its anchor.
            const QSignalBlocker blocker(tvwContents);
            tvwContents->setCurrentItem(*it);
            return;
        }
    }
}

HelpViewer* ShowHelp(QWidget* owner, const QString& helpFile)
{
    const QString shown = QDir::toNativeSeparators(helpFile);
    const QFileInfo info(helpFile);
    // This is checked first, so a missing file is reported even when the desktop could open its
    // type.
    if (!info.isFile() || !info.isReadable()) {
        MsgBox(owner, HelpViewer::tr("The help file was not found:\n%1").arg(shown), {}, QMessageBox::Warning);
        return nullptr;
    }
    if (ShellCanOpen(helpFile)) {
        ShellExecuteOpen(owner, helpFile);
        return nullptr;
    }

    QWidget* host = HelpHost(owner);
    if (host) {
        // Only direct children of the host are searched, and file names are compared as the
        // strings given. A match is restored from minimised and brought to the front instead of
        // opening a second window.
        for (auto* viewer : host->findChildren<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (viewer->helpFile() == helpFile) {
                viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
                viewer->show();
                viewer->raise();
                viewer->activateWindow();
                return viewer;
            }
        }
    }
    // The file is checked against the digest compiled with the program before chmlib reads it.
    auto file = std::make_unique<ChmFile>(QFile::encodeName(helpFile), HelpFileDigest());
    if (file->state() == ChmFile::State::Damaged) {
        MsgBox(owner,
               HelpViewer::tr("The help file \"%1\" is damaged.\nInstalling the program again repairs it.").arg(shown), {},
               QMessageBox::Warning);
        return nullptr;
    }
    // A file that opens but has no home page is refused too, since the window would have no first
    // page to show.
    if (!file->isOpen() || file->homePage().isEmpty()) {
        MsgBox(owner, HelpViewer::tr("The help file could not be read:\n%1").arg(shown), {}, QMessageBox::Warning);
        return nullptr;
    }
    // The window is parented to the host so it stays with that window, and it is placed over the
    // owner's own window.
    auto* viewer = new HelpViewer(std::move(file), helpFile, host);
    PlaceOver(viewer, owner ? owner->window() : nullptr);
    viewer->show();
    return viewer;
}

void ShowHelp(QWidget* owner)
{
    ShowHelp(owner, HelpFilePath());
}
