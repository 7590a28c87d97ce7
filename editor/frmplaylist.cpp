#include "frmplaylist.h"

#include "helpviewer.h"
#include "imagebutton.h"
#include "listbox.h"
#include "playlistmodel.h"
#include "localeseparators.h"
#include "messagebox.h"
#include "playlistfile.h"
#include "playlistreadjob.h"
#include "savereport.h"
#include "twips.h"
#include "undokeys.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QScreen>
#include <QShortcut>
#include <QUndoStack>

namespace {

constexpr int kClientWidthTwips = 6960;
constexpr int kClientHeightTwips = 5595;
constexpr int kListWidthTwips = 6135;

// Open dialog flags: Explorer style, several files.
constexpr int kAddFlags = OFN_EXPLORER | OFN_ALLOWMULTISELECT;                    // 524800
// Save dialog flags: ask before replacing, no read-only box, names of files in use.
constexpr int kSaveFlags = OFN_SHAREAWARE | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT; // 16390

QLineEdit* outsideTextBox(const char* name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

frmPlaylist::frmPlaylist(QWidget* parent)
    // A dialog-type window of its owner, so window managers keep it above the main window.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      CDlg1(this)
{
    setObjectName(QStringLiteral("frmPlaylist"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Edit Playlist"));
    setWindowIcon(QIcon(QStringLiteral(":/images/editor.svg")));

    createControls();
    placeControls();
    connectControls();
    connectKeys();
    AddUndoKeys(this, m_undo);
}

void frmPlaylist::createControls()
{
    txtDir = outsideTextBox("txtDir", this);
    txtPlaylistName = outsideTextBox("txtPlaylistName", this);
    txtPath = outsideTextBox("txtPath", this);

    m_entries = new PlaylistModel(this);
    m_reader = new PlaylistReadJob(this);
    m_undo = new QUndoStack(this);
    lstPlay = new ListBox(this);
    lstPlay->setObjectName(QStringLiteral("lstPlay"));
    lstPlay->setListModel(m_entries);
    lstPlay->setGreyedRole(PlaylistModel::MissingRole);
    lstPlay->setEntryDrops(true);

    const auto label = [this](const char* name, Qt::Alignment alignment) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QLatin1String(name));
        caption->setAlignment(alignment | Qt::AlignVCenter);
        return caption;
    };
    lblPlaylistName = label("lblPlaylistName", Qt::AlignHCenter);
    lblTracks = label("lblTracks", Qt::AlignRight);
    lblSize2 = label("lblSize2", Qt::AlignHCenter);
    lblTimeTotal2 = label("lblTimeTotal2", Qt::AlignLeft);

    const auto button = [this](const char* name, const char* picture, const QString& toolTip) {
        auto* image = new ImageButton(QLatin1String(picture), toolTip, this);
        image->setObjectName(QLatin1String(name));
        return image;
    };
    imgSave = button("imgSave", ":/images/save.svg", tr("Save changes"));
    cmdDown = button("cmdDown", ":/images/down.svg", tr("Move down"));
    imgAdd = button("imgAdd", ":/images/add.svg", tr("Add Titles to Playlist"));
    cmdRemove = button("cmdRemove", ":/images/remove.svg", tr("Remove from Playlist"));
    cmdUp = button("cmdUp", ":/images/up.svg", tr("Move up"));
    cmdClose = button("cmdClose", ":/images/close.svg", tr("Close Editor"));
}

void frmPlaylist::placeControls()
{
    setFixedSize(TwipsRect(0, 0, kClientWidthTwips, kClientHeightTwips).size());

    // Below the client area: they hold values but are never seen.
    txtDir->setGeometry(TwipsRect(960, 5760, 5295, 285));
    txtPlaylistName->setGeometry(TwipsRect(1200, 5880, 3375, 285));
    txtPath->setGeometry(TwipsRect(240, 6240, 6495, 285));

    lstPlay->setGeometry(TwipsRect(240, 840, kListWidthTwips, 4545));
    lblPlaylistName->setGeometry(TwipsRect(240, 480, 6135, 195));
    lblTracks->setGeometry(TwipsRect(4800, 120, 1575, 195));
    lblSize2->setGeometry(TwipsRect(2453, 120, 2055, 195));
    lblTimeTotal2->setGeometry(TwipsRect(240, 120, 2055, 195));
    imgSave->setGeometry(TwipsRect(6480, 4104, 360, 360));
    cmdDown->setGeometry(TwipsRect(6480, 1656, 360, 360));
    imgAdd->setGeometry(TwipsRect(6480, 3288, 360, 360));
    cmdRemove->setGeometry(TwipsRect(6480, 2472, 360, 360));
    cmdUp->setGeometry(TwipsRect(6480, 840, 360, 360));
    cmdClose->setGeometry(TwipsRect(6420, 4920, 480, 480));

    if (const QScreen* shown = screen()) {
        QRect place = rect();
        place.moveCenter(shown->availableGeometry().center());
        move(place.topLeft());
    }
}

void frmPlaylist::connectControls()
{
    connect(cmdUp, &ImageButton::clicked, this, &frmPlaylist::cmdUp_Click);
    connect(cmdDown, &ImageButton::clicked, this, &frmPlaylist::cmdDown_Click);
    connect(cmdRemove, &ImageButton::clicked, this, &frmPlaylist::cmdRemove_Click);
    connect(imgAdd, &ImageButton::clicked, this, &frmPlaylist::imgAdd_Click);
    connect(imgSave, &ImageButton::clicked, this, &frmPlaylist::imgSave_Click);
    connect(cmdClose, &ImageButton::clicked, this, &frmPlaylist::cmdClose_Click);
    connect(m_reader, &PlaylistReadJob::finished, this, [this] {
        // Failed or cancelled, an editor that was never shown has nothing to show.
        if (!PlaylistRead_Done() && !m_hasPlaylist)
            close();
    });
    connect(m_entries, &PlaylistModel::moveRequested, this, &frmPlaylist::lstPlay_DragMove);
    connect(m_entries, &PlaylistModel::tracksDropped, this, &frmPlaylist::lstPlay_DropTracks);
}

bool frmPlaylist::LoadPlaylist(const QString& listsDir, const QString& playlistPath, const QString& name)
{
    // A newer Edit wins over a read still under way.
    delete m_readProgress.data();
    QString error;
    if (!m_reader->start(playlistPath, &error)) {
        reportUnreadable(playlistPath, error);
        return false;
    }
    m_reading = {listsDir, playlistPath, name};
    if (!m_reader->isRunning())
        return PlaylistRead_Done();
    showReadProgress();
    return true;
}

bool frmPlaylist::PlaylistRead_Done()
{
    delete m_readProgress.data();
    PlaylistLoad read = m_reader->takeResult();
    // Nothing changes before the whole file is in, so a failure leaves the list matching its own file.
    if (!read.ok()) {
        reportUnreadable(m_reading.path, read.error);
        return false;
    }

    SendHorizontalExtent(lstPlay, ListExtentPixels(kListWidthTwips, ScreenTwipsPerPixelX(lstPlay)));
    txtDir->setText(m_reading.listsDir);
    txtPath->setText(m_reading.path);
    // A load starts the dialog afresh.
    CDlg1 = CommonDialog(this);

    m_entries->assign(std::move(read.entries));
    m_undo->clear();
    SetPlaylistName(m_reading.name);
    // Save proposes the file's own name when the entry's name would make another file of it
    // (Mix.M3U listed as "Mix" would be saved as Mix.m3u, its case twin).
    const QString fileName = QFileInfo(m_reading.path).fileName();
    if (fileName != m_reading.name + QStringLiteral(".m3u"))
        txtPlaylistName->setText(fileName);
    UpdatePlaylistTotals();
    m_hasPlaylist = true;
    emit playlistLoaded();
    return true;
}

void frmPlaylist::PlaylistRead_Cancel()
{
    m_reader->cancel();
    if (m_readProgress)
        m_readProgress->deleteLater();
    if (!m_hasPlaylist)
        close();
}

void frmPlaylist::showReadProgress()
{
    auto* progress = new QProgressDialog(
        tr("Reading the playlist \"%1\"...").arg(QDir::toNativeSeparators(m_reading.path)), tr("Cancel"), 0, 1000, this);
    progress->setObjectName(QStringLiteral("prgRead"));
    progress->setWindowTitle(tr("Edit Playlist"));
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // Shown only when the read takes long enough to be noticed.
    progress->setMinimumDuration(400);
    connect(m_reader, &PlaylistReadJob::progressed, progress, &QProgressDialog::setValue);
    connect(progress, &QProgressDialog::canceled, this, &frmPlaylist::PlaylistRead_Cancel);
    m_readProgress = progress;
}

void frmPlaylist::reportUnreadable(const QString& playlistPath, const QString& reason)
{
    MsgBox(messageOwner(),
           tr("The playlist \"%1\" could not be read.\n%2").arg(QDir::toNativeSeparators(playlistPath), reason), {},
           QMessageBox::Warning);
}

void frmPlaylist::SetPlaylistName(const QString& name)
{
    txtPlaylistName->setText(name);
    lblPlaylistName->setText(tr("Playlist Title: ") + name);
}

void frmPlaylist::UpdatePlaylistTotals()
{
    // A newer pass replaces this one, so the pass started last leaves its figures in the labels.
    m_totalsJob = std::make_unique<TotalsJob>(m_entries->paths());
    const DisplaySeparators sep = CurrentSeparators();
    connect(m_totalsJob.get(), &TotalsJob::progressed, this,
            [this, sep](const RunningTotals& totals) { showTotals(totals, sep, false); });
    connect(m_totalsJob.get(), &TotalsJob::finished, this,
            [this, sep](const RunningTotals& totals) { showTotals(totals, sep, true); });
    m_totalsJob->start();
}

void frmPlaylist::showTotals(const RunningTotals& totals, const DisplaySeparators& sep, bool final)
{
    const PlaylistTotalsCaptions captions = MakePlaylistTotalsCaptions(totals, m_entries->count(), sep);
    const bool paint = final || m_pacer.due();
    for (const auto& [label, text] : {std::pair{lblTimeTotal2, captions.time}, std::pair{lblSize2, captions.size},
                                      std::pair{lblTracks, captions.tracks}}) {
        label->setUpdatesEnabled(paint);
        label->setText(text);
    }
}

void frmPlaylist::cmdUp_Click()
{
    const int row = lstPlay->ListIndex();
    const int to = row > 0 ? row - 1 : row;
    if (to != row)
        m_undo->push(new MoveCommand(m_entries, restored(), tr("Move up"), row, to));
    lstPlay->SetListIndex(to);
}

void frmPlaylist::cmdDown_Click()
{
    const int row = lstPlay->ListIndex();
    const int to = row >= 0 && row < m_entries->count() - 1 ? row + 1 : row;
    if (to != row)
        m_undo->push(new MoveCommand(m_entries, restored(), tr("Move down"), row, to));
    lstPlay->SetListIndex(to);
}

void frmPlaylist::cmdRemove_Click()
{
    const int row = lstPlay->ListIndex();
    if (row >= 0) {
        m_undo->push(new RemoveCommand(m_entries, restored(), tr("Remove"), {row}));
        lstPlay->SetListIndex(-1);
    }
    UpdatePlaylistTotals();
}

void frmPlaylist::imgAdd_Click()
{
    CDlg1.DialogTitle = tr("Select Titles to Add");
    CDlg1.Filter = tr("MP3 Files (*.mp3)|*.mp3|");
    CDlg1.Flags = kAddFlags;
    if (!CDlg1.ShowOpen())
        return;
    std::vector<PlaylistEntry> chosen;
    for (const QString& path : CDlg1.FileNames)
        chosen.push_back(EntryForPath(QFile::encodeName(QDir::toNativeSeparators(path)).toStdString()));
    m_undo->push(new AppendCommand(m_entries, restored(), tr("Add"), std::move(chosen), BlankRows));
    UpdatePlaylistTotals();
}

void frmPlaylist::lstPlay_DragMove(int from, int to)
{
    m_undo->push(new MoveCommand(m_entries, restored(), tr("Drag"), from, to));
    lstPlay->SetListIndex(to);
}

void frmPlaylist::lstPlay_DropTracks(const std::vector<std::string>& paths)
{
    std::vector<PlaylistEntry> dropped;
    dropped.reserve(paths.size());
    for (const std::string& path : paths)
        dropped.push_back(EntryForPath(path));
    // As Add: appended after the others, blank lines cleaned up.
    m_undo->push(new AppendCommand(m_entries, restored(), tr("Drop"), std::move(dropped), BlankRows));
    UpdatePlaylistTotals();
}

void frmPlaylist::imgSave_Click()
{
    // Blank entries count as tracks but add nothing to time or size.
    std::vector<int> blanks = BlankRows(*m_entries);
    if (!blanks.empty()) {
        m_undo->push(new RemoveCommand(m_entries, restored(), tr("Remove blank lines"), std::move(blanks)));
        lblTracks->setText(MakePlaylistTotalsCaptions({}, m_entries->count(), CurrentSeparators()).tracks);
    }

    CDlg1.InitDir = txtDir->text();
    CDlg1.DialogTitle = tr("Save Playlist As...");
    CDlg1.FileName = txtPlaylistName->text();
    CDlg1.Flags = kSaveFlags;
    CDlg1.Filter = tr("MP3 Playlist (*.m3u)|*.m3u|");
    CDlg1.DefaultExt = QStringLiteral("m3u");
    if (!CDlg1.ShowSave())
        return;

    const PlaylistSaveResult saved =
        SavePlaylistWithCopy(CDlg1.FileName, CDlg1.FileTitle, txtDir->text(), PlaylistLines(*m_entries));
    if (saved.ok())
        m_undo->clear();
    else
        ReportSaveFailure(this, saved);
}

PlaylistChanged frmPlaylist::restored()
{
    return [this](int select) {
        if (select >= 0)
            lstPlay->SetListIndex(select);
        UpdatePlaylistTotals();
    };
}

void frmPlaylist::cmdClose_Click()
{
    close();
}

bool frmPlaylist::event(QEvent* event)
{
    // Files may have gone or come back while another program had the focus.
    if (event->type() == QEvent::WindowActivate)
        m_entries->recheckFiles();
    return QWidget::event(event);
}

void frmPlaylist::closeEvent(QCloseEvent* event)
{
    m_totalsJob.reset();
    event->accept();
}

QWidget* frmPlaylist::messageOwner()
{
    // Before its first showing the editor is no window to put a message over.
    return isVisible() || !parentWidget() ? this : parentWidget();
}
