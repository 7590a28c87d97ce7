#include "frmplaylist.h"

#include "helpviewer.h"
#include "horzit.h"
#include "imagebutton.h"
#include "listbox.h"
#include "playlistmodel.h"
#include "localeseparators.h"
#include "messagebox.h"
#include "playlistfile.h"
#include "savereport.h"
#include "twips.h"
#include "undokeys.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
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
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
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
    connect(m_entries, &PlaylistModel::moveRequested, this, &frmPlaylist::lstPlay_DragMove);
    connect(m_entries, &PlaylistModel::tracksDropped, this, &frmPlaylist::lstPlay_DropTracks);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { ShowHelp(this); });
}

bool frmPlaylist::LoadPlaylist(const QString& listsDir, const QString& playlistPath, const QString& name)
{
    // Read first, so a file that cannot be read leaves the list matching its own file.
    const PlaylistReadResult read = ReadPlaylistFile(playlistPath);
    if (!read.ok()) {
        MsgBox(messageOwner(),
               tr("The playlist \"%1\" could not be read.\n%2")
                   .arg(QDir::toNativeSeparators(playlistPath), read.error),
               {}, QMessageBox::Warning);
        return false;
    }

    SendHorizontalExtent(lstPlay, ListExtentPixels(kListWidthTwips, ScreenTwipsPerPixelX(lstPlay)));
    txtDir->setText(listsDir);
    txtPath->setText(playlistPath);
    // A load starts the dialog afresh.
    CDlg1 = CommonDialog(this);

    m_entries->assign(EntriesForLines(read.entries));
    m_undo->clear();
    SetPlaylistName(name);
    UpdatePlaylistTotals();
    return true;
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
            [this, sep](const RunningTotals& totals) { showTotals(totals, sep); });
    connect(m_totalsJob.get(), &TotalsJob::finished, this,
            [this, sep](const RunningTotals& totals) { showTotals(totals, sep); });
    m_totalsJob->start();
}

void frmPlaylist::showTotals(const RunningTotals& totals, const DisplaySeparators& sep)
{
    const PlaylistTotalsCaptions captions = MakePlaylistTotalsCaptions(totals, m_entries->count(), sep);
    for (const auto& [label, text] : {std::pair{lblTimeTotal2, captions.time}, std::pair{lblSize2, captions.size},
                                      std::pair{lblTracks, captions.tracks}})
        label->setText(text);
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
