/*
 * Builds and runs the main window, made of a folder browser, the current folder's tracks with
 * their totals, the playlist being built, and My Playlists. The constructor creates the controls,
 * places them in twips, connects their signals and keys, and only then adds undo keys for the
 * playlist's history. Form_Load must run after that: it prepares the lists folder, fills My
 * Playlists, sets the browser's starting folder, lists its tracks and shows the window. Two models
 * are shared between views: m_editing's playlist is shown by List2 and List3, and m_tracks by
 * List1 and File1. Totals passes report through setLabel, which keeps centred labels centred. When
 * the window is activated again, missing files, the folder and the lists folder are checked once
 * more.
 */
#include "frmvarev.h"
#include "keptsettings.h"

#include "drivelist.h"
#include "contrast.h"
#include "filelistbox.h"
#include "folderlist.h"
#include "frmabout.h"
#include "frmplaylist.h"
#include "getspec.h"
#include "helpviewer.h"
#include "imagebutton.h"
#include "listbox.h"
#include "listsfolder.h"
#include "playlistmodel.h"
#include "tracklistmodel.h"
#include "localeseparators.h"
#include "messagebox.h"
#include "playlistmenu.h"
#include "nativepath.h"
#include "shexit.h"
#include "takeinprogress.h"
#include "textbox.h"
#include "twips.h"
#include "undokeys.h"
#include "windowsetup.h"

#include <algorithm>

#include <QApplication>
#include <QFont>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSvgRenderer>
#include <QTimer>
#include <QUndoStack>

namespace {

// The window's client size and the playlist list's width, all in twips; LayoutPixels and
// LayoutScale convert them to the current layout.
constexpr int kClientWidthTwips = 10110;
constexpr int kClientHeightTwips = 6390;
constexpr int kListWidthTwips = 3015;

// The banner's title and rule are drawn in this colour; the palette may ask for another.
constexpr auto kBannerInk = "#1c2b3a";

// The banner's place, 6750 × 750 twips.
QSize BannerSize()
{
    // Matches Image3's place in the layout table, so the drawn banner fills its label exactly.
    return {LayoutPixels(6750), LayoutPixels(750)};
}

QLabel* picture(const QString& resource, QSize size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // The icon's resource is rendered at the requested size, in layout pixels.
    label->setPixmap(QIcon(resource).pixmap(size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Controls kept for their values only: never seen and never reached with Tab.
template <typename T>
T* hidden(T* control)
{
    // Only focus is taken away. The control stays shown, but its place lies below the 6390-twip
    // client height (cmdAddTimes starts at 6960), so it falls outside the window.
    control->setFocusPolicy(Qt::NoFocus);
    return control;
}

// Controls that only hold data: hidden too, so they lay out and measure nothing.
template <typename T>
T* dataOnly(T* control)
{
    // Hidden first, then also kept off the Tab order.
    control->hide();
    return hidden(control);
}

} // namespace

// Each step uses what the one before it made: placing needs the controls, and AddUndoKeys needs
// m_editing, which createControls creates.
frmVarev::frmVarev(QWidget* parent) : QWidget(parent), CDlg1(this)
{
    createControls();
    placeControls();
    connectControls();
    connectKeys();
    AddUndoKeys(this, m_editing->undoStack());
}

frmVarev::~frmVarev()
{
    // m_editor is a QPointer, so if the editor is already gone it reads as null and nothing is
    // deleted.
    delete m_editor;
}

void frmVarev::createControls()
{
    setObjectName(QStringLiteral("frmVarev"));
    setWindowTitle(tr("Duvorode"));
    setWindowIcon(QIcon(QStringLiteral(":/images/duvorode.svg")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // txtDir holds the lists folder's text, which LoadPlaylistNames and the reload check read.
    txtDir = dataOnly(new QLineEdit(this));
    txtEditPath = dataOnly(new QLineEdit(this));
    lstPlay = new ListBox(this);
    // A placeholder entry; LoadPlaylistNames clears it before listing the playlists.
    lstPlay->AddItem(QStringLiteral("lstPlay"));
    cmdAddTimes2 = hidden(new QPushButton(tr("Add"), this));
    chkSelect = new QCheckBox(tr("&Select All"), this);
    // Doubles are found by full path, so two tracks of the same name from different folders both stay.
    m_editing = new PlaylistEditing(DoubleRows, FileText, this);
    m_tracks = new TrackListModel(this);
    List3 = dataOnly(new ListBox(this));
    // List3 and List2 share the playlist model: List3 shows each entry's path text and List2 the
    // default text.
    List3->setListModel(m_editing->model(), PlaylistModel::PathTextRole);
    List2 = new ListBox(this);
    List2->setListModel(m_editing->model());
    // Entries whose files are missing are drawn greyed.
    List2->setGreyedRole(PlaylistModel::MissingRole);
    List2->setEntryDrops(true);
    new PlaylistMenu(List2, m_editing);
    new TakeInProgress(m_editing, this);
    List1 = new ListBox(this);
    List1->setListModel(m_tracks);
    List1->setDragOut();
    Dir1 = new FolderList(this);
    cmdAddTimes = hidden(new QPushButton(tr("&Totals"), this));
    Text1 = new TextBox(this);
    // File1 shows the same track model that List1 shows.
    File1 = dataOnly(new FileListBox(m_tracks, this));
    Drive1 = new DriveList(this);
    Label3 = new QLabel(tr("Track Stats"), this);
    Line2 = new QFrame(this);
    Line1 = new QFrame(this);
    Image3 = picture(QStringLiteral(":/images/banner.svg"), BannerSize(), this);
    imgClose = new ImageButton(QStringLiteral(":/images/close.svg"), tr("Close"), this);
    imgEdit = new ImageButton(QStringLiteral(":/images/edit.svg"), tr("Edit Playlist"), this);
    Label2 = new QLabel(tr("My Playlists"), this);
    imgPlay = new ImageButton(QStringLiteral(":/images/play.svg"), tr("Play"), this);
    imgDelete = new ImageButton(QStringLiteral(":/images/delete.svg"), tr("Delete Playlist"), this);
    Image2 = picture(QStringLiteral(":/images/header-right.svg"), {LayoutPixels(720), LayoutPixels(720)}, this);
    imgHelp = new ImageButton(QStringLiteral(":/images/help.svg"), tr("Help"), this);
    Command1 = new ImageButton(QStringLiteral(":/images/about.svg"), tr("About"), this);
    cmdSave = new ImageButton(QStringLiteral(":/images/save.svg"), tr("Save Playlist"), this);
    cmdClear = new ImageButton(QStringLiteral(":/images/clear.svg"), tr("Clear Playlist"), this);
    cmdAdd = new ImageButton(QStringLiteral(":/images/add.svg"), tr("Add Selected to Playlist"), this);
    cmdRemove = new ImageButton(QStringLiteral(":/images/remove.svg"), tr("Remove from Playlist"), this);
    cmdDown = new ImageButton(QStringLiteral(":/images/down.svg"), tr("Move down"), this);
    cmdUp = new ImageButton(QStringLiteral(":/images/up.svg"), tr("Move up"), this);
    Image1 = picture(QStringLiteral(":/images/header-left.svg"), {LayoutPixels(720), LayoutPixels(720)}, this);
    lblSize2 = new QLabel(tr("Playlist Size: "), this);
    lblTimeTotal2 = new QLabel(tr("Playlist Time: "), this);
    lblSize = new QLabel(tr("Total Size: "), this);
    lblTimeTotal = new QLabel(tr("Total Time: "), this);
    Label1 = new QLabel(this);

    // Each control's object name is the same as its member name.
    NameControls({
        {txtDir, "txtDir"}, {txtEditPath, "txtEditPath"}, {lstPlay, "lstPlay"}, {cmdAddTimes2, "cmdAddTimes2"},
        {chkSelect, "chkSelect"}, {List3, "List3"}, {List2, "List2"}, {List1, "List1"}, {Dir1, "Dir1"},
        {cmdAddTimes, "cmdAddTimes"}, {Text1, "Text1"}, {File1, "File1"}, {Drive1, "Drive1"}, {Label3, "Label3"},
        {Line2, "Line2"}, {Line1, "Line1"}, {Image3, "Image3"}, {imgClose, "imgClose"}, {imgEdit, "imgEdit"},
        {Label2, "Label2"}, {imgPlay, "imgPlay"}, {imgDelete, "imgDelete"}, {Image2, "Image2"},
        {imgHelp, "imgHelp"}, {Command1, "Command1"}, {cmdSave, "cmdSave"}, {cmdClear, "cmdClear"},
        {cmdAdd, "cmdAdd"}, {cmdRemove, "cmdRemove"}, {cmdDown, "cmdDown"}, {cmdUp, "cmdUp"},
        {Image1, "Image1"}, {lblSize2, "lblSize2"}, {lblTimeTotal2, "lblTimeTotal2"}, {lblSize, "lblSize"},
        {lblTimeTotal, "lblTimeTotal"}, {Label1, "Label1"}});

    // Label1 is the header band; it fills its background so the band colour set in paintHeader is
    // painted.
    Label1->setAutoFillBackground(true);
    Line1->setStyleSheet(QStringLiteral("background: rgb(128,128,128);"));
    for (QLabel* label : {lblSize, lblTimeTotal})
        label->setAttribute(Qt::WA_TranslucentBackground);
    // Needs Label1, Line2, Image3 and both totals labels, so it runs only after they are all
    // created.
    paintHeader();
    for (QLabel* centred : {Label3, Label2, lblTimeTotal2})
        centred->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void frmVarev::paintHeader()
{
    // The header is a band of the palette's base colour, white in the classic look; its title
    // keeps its navy only where that stands out from the band.
    const QPalette colours = palette();
    const QColor band = colours.color(QPalette::Base);
    QPalette header = Label1->palette();
    header.setColor(QPalette::Window, band);
    Label1->setPalette(header);
    Line2->setStyleSheet(QStringLiteral("background: %1;").arg(colours.color(QPalette::Light).name()));
    // The preferred navy, or the palette's text colour when navy would not read on the band.
    const QColor ink = ReadableOn(band, QColor(QLatin1String(kBannerInk)), colours.color(QPalette::Text));
    QFile banner(QStringLiteral(":/images/banner.svg"));
    if (banner.open(QIODevice::ReadOnly)) {
        // Every occurrence of the ink text in the SVG is replaced with the chosen colour's #rrggbb
        // name before rendering. If the resource cannot be opened, Image3 keeps the plain banner
        // that picture() gave it.
        QSvgRenderer renderer(banner.readAll().replace(kBannerInk, ink.name().toLatin1()));
        const qreal scale = devicePixelRatioF();
        const QSize size = BannerSize();
        // The buffer is sized in device pixels (at ratio 2, twice each side), while drawing uses
        // logical sizes, so the banner stays sharp.
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        // A new image's pixels are not set, so the image is cleared to transparent first and the
        // band shows through.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        // Painting ends before the image becomes the label's pixmap.
        painter.end();
        Image3->setPixmap(QPixmap::fromImage(image));
    }
    // The folder totals stand on the window itself: black where black can be read.
    for (QLabel* label : {lblSize, lblTimeTotal}) {
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText,
                      ReadableOn(colours.color(QPalette::Window), Qt::black, colours.color(QPalette::WindowText)));
        label->setPalette(text);
    }
}

void frmVarev::placeControls()
{
    setFixedSize(LayoutPixels(kClientWidthTwips), LayoutPixels(kClientHeightTwips));

    struct Place {
        QWidget* control;
        int left, top, width, height;
    };
    const Place places[] = {
        {txtDir, 2880, 6720, 2055, 285},       {txtEditPath, 600, 7320, 6855, 285},
        {lstPlay, 6480, 3480, 3015, 2400},     {cmdAddTimes2, 7200, 7080, 615, 255},
        {chkSelect, 3960, 3200, 975, 255},     {List3, 6240, 7320, 4455, 2205},
        {List2, 6480, 960, 3015, 2205},        {List1, 3000, 960, 3015, 2205},
        {Dir1, 240, 1320, 2655, 3690},         {cmdAddTimes, 4440, 6960, 1095, 375},
        {Text1, 3000, 3480, 3015, 2400},       {File1, 240, 6600, 2175, 1260},
        {Drive1, 240, 960, 2655, 315},         {Label3, 4080, 6000, 855, 195},
        {Line2, 0, 870, 10080, 15},            {Line1, 0, 860, 10080, 15},
        {Image3, 1680, 60, 6750, 750},         {imgClose, 9585, 5760, 480, 480},
        {imgEdit, 9645, 5160, 360, 360},       {Label2, 7582, 6000, 810, 195},
        {imgPlay, 9580, 4380, 480, 480},       {imgDelete, 9640, 3720, 360, 360},
        {Image2, 9120, 45, 720, 720},          {imgHelp, 720, 5800, 480, 480},
        {Command1, 1560, 5800, 480, 480},      {cmdSave, 9640, 2805, 360, 360},
        {cmdClear, 9640, 2343, 360, 360},      {cmdAdd, 6080, 1882, 360, 360},
        {cmdRemove, 9640, 1882, 360, 360},     {cmdDown, 9640, 1421, 360, 360},
        {cmdUp, 9640, 960, 360, 360},          {Image1, 240, 40, 720, 720},
        {lblSize2, 8160, 6960, 915, 195},      {lblTimeTotal2, 7507, 3240, 960, 195},
        {lblSize, 480, 5520, 795, 195},        {lblTimeTotal, 480, 5160, 840, 195},
        {Label1, 0, 0, 10095, 855},
    };
    // Each left, top, width and height in the table is in twips, measured from the window's
    // top-left corner.
    for (const Place& p : places)
        p.control->setGeometry(TwipsRect(p.left, p.top, p.width, p.height));
    // The etched rule is two one-pixel lines.
    Line1->setGeometry(0, LayoutPixels(860), LayoutPixels(10080), 1);
    Line2->setGeometry(0, LayoutPixels(860) + 1, LayoutPixels(10080), 1);
    // Centred labels keep their centre as their text grows.
    for (QLabel* centred : {Label3, Label2, lblTimeTotal2})
        m_labelCentres.insert(centred, centred->geometry().center().x());
    for (QLabel* label : {Label3, Label2, lblTimeTotal2, lblSize2, lblSize, lblTimeTotal})
        setLabel(label, label->text());
    // The check box grows to show its whole caption in wider fonts.
    chkSelect->resize(std::max(chkSelect->width(), chkSelect->sizeHint().width()), chkSelect->height());
    // The band covers the whole header (10095 × 855 twips), so it is lowered behind the header
    // pictures and the banner.
    Label1->lower();
}

void frmVarev::connectControls()
{
    connect(Drive1, &DriveList::Change, this, &frmVarev::Drive1_Change);
    connect(Dir1, &FolderList::Change, this, &frmVarev::Dir1_Change);
    connect(m_tracks, &TrackListModel::listed, this, &frmVarev::trackListFilled);
    // Single-shot, so each start runs startListedTotals once; closeEvent stops it.
    m_totalsDue = new QTimer(this);
    m_totalsDue->setSingleShot(true);
    connect(m_totalsDue, &QTimer::timeout, this, &frmVarev::startListedTotals);
    connect(Dir1, &FolderList::Refused, this, &frmVarev::reportDirRefused);
    connect(List1, &ListBox::Click, this, &frmVarev::List1_Click);
    connect(File1, &ListBox::Click, this, &frmVarev::File1_Click);
    connect(chkSelect, &QCheckBox::toggled, this, &frmVarev::chkSelect_Click);
    connect(cmdAddTimes, &QPushButton::clicked, this, &frmVarev::cmdAddTimes_Click);
    connect(cmdAdd, &ImageButton::clicked, this, &frmVarev::cmdAdd_Click);
    connect(cmdRemove, &ImageButton::clicked, this, &frmVarev::cmdRemove_Click);
    connect(cmdUp, &ImageButton::clicked, this, &frmVarev::cmdUp_Click);
    connect(cmdDown, &ImageButton::clicked, this, &frmVarev::cmdDown_Click);
    connect(cmdClear, &ImageButton::clicked, this, &frmVarev::cmdClear_Click);
    connect(List2, &ListBox::Click, this, &frmVarev::List2_Click);
    connect(m_editing, &PlaylistEditing::takenIn, this, [this](const QString& message) {
        MsgBox(this, message, tr("Drop"), QMessageBox::Information);
    });
    // The separators are taken once, here, and copied into both lambdas, so every playlist-total
    // report is formatted with them.
    const DisplaySeparators sep = CurrentSeparators();
    connect(m_editing, &PlaylistEditing::totalsProgressed, this,
            [this, sep](const RunningTotals& totals) { showPlaylistTotals(totals, sep); });
    connect(m_editing, &PlaylistEditing::totalsFinished, this,
            [this, sep](const RunningTotals& totals) { showPlaylistTotals(totals, sep); });
    connect(cmdAddTimes2, &QPushButton::clicked, this, &frmVarev::cmdAddTimes2_Click);
    connect(cmdSave, &ImageButton::clicked, this, &frmVarev::cmdSave_Click);
    connect(lstPlay, &ListBox::Click, this, &frmVarev::lstPlay_Click);
    connect(lstPlay, &ListBox::DblClick, this, &frmVarev::imgEdit_Click);
    connect(imgPlay, &ImageButton::clicked, this, &frmVarev::imgPlay_Click);
    connect(imgDelete, &ImageButton::clicked, this, &frmVarev::imgDelete_Click);
    connect(imgEdit, &ImageButton::clicked, this, &frmVarev::imgEdit_Click);
    connect(imgHelp, &ImageButton::clicked, this, &frmVarev::imgHelp_Click);
    connect(imgClose, &ImageButton::clicked, this, &frmVarev::imgClose_Click);
    connect(Command1, &ImageButton::clicked, this, &frmVarev::Command1_Click);

}

bool frmVarev::event(QEvent* event)
{
    // A new palette (a dark desktop theme, say) repaints the header in colours it can show.
    if (event->type() == QEvent::PaletteChange)
        paintHeader();
    // Files may have gone or come back while another program had the focus.
    if (event->type() == QEvent::WindowActivate) {
        // Playlist Time counts only the files that are there.
        if (m_editing->model()->recheckFiles())
            m_editing->restartTotals();
        rereadFolderIfChanged();
        reloadPlaylistNamesIfChanged();
    }
    // Every event, handled above or not, still reaches the base class.
    return QWidget::event(event);
}

void frmVarev::setLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    // Labels size themselves to their text.
    const QSize size = label->sizeHint();
    const auto centre = m_labelCentres.constFind(label);
    // A centred label is placed half its new width to the left of its stored centre (centre 500,
    // width 120 gives left 440). Any other label keeps its left edge.
    const int left = centre != m_labelCentres.cend() ? *centre - size.width() / 2 : label->x();
    // A fixed size also spares every later text change a layout request to the window.
    label->setFixedSize(size);
    label->move(left, label->y());
}

TotalsJob& frmVarev::startTotalsJob(std::unique_ptr<TotalsJob>& job, ReadAheadFiles files,
                                     QLabel* timeLabel, const QString& timeCaption, QLabel* sizeLabel,
                                     const QString& sizeCaption)
{
    // Assigning destroys the job previously held here, ending its pass before the new one starts.
    job = std::make_unique<TotalsJob>(std::move(files));
    // Separators are read again for each job, so a new pass uses the current ones.
    const DisplaySeparators sep = CurrentSeparators();
    // The job reports at the screen's pace, so every report is painted.
    connect(job.get(), &TotalsJob::progressed, this, [=, this](const RunningTotals& totals) {
        setLabel(timeLabel, timeCaption.arg(QString::fromStdString(FormatTotalTime(totals.seconds, sep))));
        setLabel(sizeLabel, sizeCaption.arg(QString::fromStdString(FormatTotalSize(totals.bytes, sep))));
    });
    job->start();
    // The reference stays valid only while job holds this TotalsJob.
    return *job;
}

void frmVarev::Form_Load()
{
    const double twipsPerPixel = ScreenTwipsPerPixelX(this);
    // Twice the width the lists have, grown with the interface font or not.
    const int listTwips = static_cast<int>(kListWidthTwips * LayoutScale());
    SendHorizontalExtent(List1, ListExtentPixels(listTwips, twipsPerPixel));
    SendHorizontalExtent(List2, ListExtentPixels(listTwips, twipsPerPixel));

    const QString documents = GetSpecialFolder(CSIDL_PERSONAL, this);
    txtDir->setText(ListsFolderText(documents));
    const QString listsFolder = ListsFolderPath(documents);
    const QString failure = EnsureListsFolder(listsFolder);
    // Reported at most once, even though Form_Load runs again later.
    if (!failure.isEmpty() && !m_listsFolderReported) {
        m_listsFolderReported = true;
        const QString text = tr("The playlists folder \"%1\" could not be created: %2.\n\nMy Playlists stays empty, "
                                "and playlists are saved only where you choose.")
                                 .arg(listsFolder, failure);
        // Said over the window once it is on screen, not in a corner of the screen before it.
        QTimer::singleShot(0, this, [this, text] { MsgBox(this, text, QString(), QMessageBox::Warning); });
    }
    LoadPlaylistNames();

    // Only when the browser has no folder yet, so a later load keeps the user's folder.
    if (Dir1->NativePath().empty()) {
        // The browser starts where the process was started; that is no change of folder.
        const QSignalBlocker quiet(Dir1);
        // Falls back to the root folder when the start folder cannot be opened.
        if (!Dir1->SetNativePath(CleanNativePath(".")))
            Dir1->SetPath(QDir::toNativeSeparators(QDir::rootPath()));
        Drive1->SelectDriveOf(Dir1->Path());
    }
    // One listing feeds both lists, so they line up even if the folder changed on disk.
    m_totalsWhenListed = false;
    fillTrackList();

    // Placed and shown only the first time; later loads leave the window where it is.
    if (!isVisible()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Centred on the primary screen when no saved position can be restored.
        if (!RestoreWindowPosition(this, QStringLiteral("MainWindow")) && screen != nullptr)
            move(screen->availableGeometry().center() - rect().center());
        show();
    }
}

bool frmVarev::listingFolder() const
{
    // True while the tracks or the sub-folders are still being listed.
    return m_tracks->isListing() || Dir1->isListing();
}

void frmVarev::LoadPlaylistNames()
{
    lstPlay->Clear();
    // The folder's modification time is recorded before the names are read, so a change made
    // during the read still differs on the next check.
    m_listsModified = InspectPath(NativePath(txtDir->text())).modified;
    m_playlists = PlaylistNames(txtDir->text());
    for (const ListedPlaylist& playlist : m_playlists)
        lstPlay->AddItem(playlist.name);
    // Leaves no playlist picked.
    lstPlay->SetListIndex(-1);
}

void frmVarev::reloadPlaylistNamesIfChanged()
{
    // Nothing is done when no lists folder is set or its modification time has not changed.
    if (txtDir->text().isEmpty() || InspectPath(NativePath(txtDir->text())).modified == m_listsModified)
        return;
    // The entry picked stays picked when its file is still there.
    const int picked = lstPlay->ListIndex();
    // The picked entry is remembered by its file; the result is empty when nothing is picked or
    // the index is out of range.
    const QByteArray file = picked >= 0 && picked < static_cast<int>(m_playlists.size())
                                ? m_playlists[static_cast<std::size_t>(picked)].file
                                : QByteArray();
    LoadPlaylistNames();
    // With no remembered file the loop does not run. It does not stop at a match, so if several
    // rows match, the last one is picked.
    for (std::size_t row = 0; row < m_playlists.size() && !file.isEmpty(); ++row) {
        if (m_playlists[row].file == file)
            lstPlay->SetListIndex(static_cast<int>(row));
    }
}

void frmVarev::closeEvent(QCloseEvent* event)
{
    // The editor asks about its unsaved changes; keeping them keeps both windows open.
    if (m_editor && !m_editor->close()) {
        // The window stays open and none of the shutdown below runs.
        event->ignore();
        return;
    }
    // Stops any pending folder totals, then drops the running folder job and ends the playlist's
    // totals, so none of them reports into closing labels.
    m_totalsDue->stop();
    m_folderJob.reset();
    m_editing->endTotals();
    SaveWindowPosition(this, QStringLiteral("MainWindow"));
    event->accept();
}

void frmVarev::imgHelp_Click()
{
    ShowHelp(this);
}

void frmVarev::imgClose_Click()
{
    close();
}

void frmVarev::Command1_Click()
{
    // A modal box that lives on the stack: exec returns once it is closed, and the box is
    // destroyed on leaving this function.
    frmAbout box(this);
    box.exec();
}
