#include "frmplaylist.h"
#include "keptsettings.h"

#include "helpviewer.h"
#include "imagebutton.h"
#include "listbox.h"
#include "playlistediting.h"
#include "localeseparators.h"
#include "messagebox.h"
#include "playlistfile.h"
#include "playlistmenu.h"
#include "playlistreadjob.h"
#include "savereport.h"
#include "takeinprogress.h"
#include "twips.h"
#include "undokeys.h"
#include "windowsetup.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QScreen>

namespace {

constexpr int kClientWidthTwips = 6960;
constexpr int kClientHeightTwips = 5595;
constexpr int kListWidthTwips = 6135;

// Open dialog flags: Explorer style, several files.
constexpr int kAddFlags = OFN_EXPLORER | OFN_ALLOWMULTISELECT;                    // 524800
// Save dialog flags: ask before replacing, no read-only box, names of files in use.
constexpr int kSaveFlags = OFN_SHAREAWARE | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT; // 16390

QLineEdit* outsideTextBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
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
    AddUndoKeys(this, m_editing->undoStack());
}

void frmPlaylist::createControls()
{
    txtDir = Named(outsideTextBox(this), "txtDir");
    txtPlaylistName = Named(outsideTextBox(this), "txtPlaylistName");
    txtPath = Named(outsideTextBox(this), "txtPath");

    // Add keeps a track that is there already; only blank lines are tidied away.
    m_editing = new PlaylistEditing(BlankRows, PathText, this);
    m_reader = new PlaylistReadJob(this);
    lstPlay = Named(new ListBox(this), "lstPlay");
    lstPlay->setListModel(m_editing->model());
    lstPlay->setGreyedRole(PlaylistModel::MissingRole);
    lstPlay->setEntryDrops(true);
    new PlaylistMenu(lstPlay, m_editing, [this] { return txtPlaylistName->text(); });
    new TakeInProgress(m_editing, this);

    const auto label = [this](const char* name, Qt::Alignment alignment) {
        auto* caption = Named(new QLabel(this), name);
        caption->setAlignment(alignment | Qt::AlignVCenter);
        return caption;
    };
    lblPlaylistName = label("lblPlaylistName", Qt::AlignHCenter);
    lblTracks = label("lblTracks", Qt::AlignRight);
    lblSize2 = label("lblSize2", Qt::AlignHCenter);
    lblTimeTotal2 = label("lblTimeTotal2", Qt::AlignLeft);

    const auto button = [this](const char* name, const char* picture, const QString& toolTip) {
        return Named(new ImageButton(QLatin1String(picture), toolTip, this), name);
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
    // A face whose lines are taller than the design's rounds up a pixel: the captions grow down into the gap below.
    for (QLabel* caption : {lblPlaylistName, lblTracks, lblSize2, lblTimeTotal2})
        caption->resize(caption->width(), std::max(caption->height(), caption->fontMetrics().height()));
    imgSave->setGeometry(TwipsRect(6480, 4104, 360, 360));
    cmdDown->setGeometry(TwipsRect(6480, 1656, 360, 360));
    imgAdd->setGeometry(TwipsRect(6480, 3288, 360, 360));
    cmdRemove->setGeometry(TwipsRect(6480, 2472, 360, 360));
    cmdUp->setGeometry(TwipsRect(6480, 840, 360, 360));
    cmdClose->setGeometry(TwipsRect(6420, 4920, 480, 480));

    if (const QScreen* shown = screen(); !RestoreWindowPosition(this, QStringLiteral("PlaylistEditor")) && shown) {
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
    connect(m_editing, &PlaylistEditing::takenIn, this, [this](const QString& message) {
        MsgBox(messageOwner(), message, tr("Drop"), QMessageBox::Information);
    });
    const DisplaySeparators sep = CurrentSeparators();
    connect(m_editing, &PlaylistEditing::totalsProgressed, this,
            [this, sep](const RunningTotals& totals) { showTotals(totals, sep); });
    connect(m_editing, &PlaylistEditing::totalsFinished, this,
            [this, sep](const RunningTotals& totals) { showTotals(totals, sep); });
    connect(m_reader, &PlaylistReadJob::finished, this, [this] {
        // Failed or cancelled, an editor that was never shown has nothing to show.
        if (!PlaylistRead_Done() && !m_hasPlaylist)
            close();
    });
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

    SendHorizontalExtent(lstPlay, ListExtentPixels(static_cast<int>(kListWidthTwips * LayoutScale()),
                                                   ScreenTwipsPerPixelX(lstPlay)));
    txtDir->setText(m_reading.listsDir);
    txtPath->setText(m_reading.path);
    // A load starts the dialog afresh.
    CDlg1 = CommonDialog(this);

    SetPlaylistName(m_reading.name);
    // Save proposes the file's own name when the entry's name would make another file of it
    // (Mix.M3U listed as "Mix" would be saved as Mix.m3u, its case twin).
    const QString fileName = QFileInfo(m_reading.path).fileName();
    if (fileName != m_reading.name + QStringLiteral(".m3u"))
        txtPlaylistName->setText(fileName);
    m_editing->loadPaths(std::move(read.paths));
    m_editing->setSourceFile(m_reading.path);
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
    NameControls({{progress, "prgRead"}});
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
    // The reason stands on a line of its own: a sentence, whether it came as one or as a clause.
    QString line = reason;
    if (!line.isEmpty()) {
        line[0] = line[0].toUpper();
        if (!line.endsWith(QLatin1Char('.')))
            line += QLatin1Char('.');
    }
    MsgBox(messageOwner(),
           tr("The playlist \"%1\" could not be read.\n%2").arg(QDir::toNativeSeparators(playlistPath), line), {},
           QMessageBox::Warning);
}

void frmPlaylist::SetPlaylistName(const QString& name)
{
    txtPlaylistName->setText(name);
    lblPlaylistName->setText(tr("Playlist Title: %1").arg(name));
}

void frmPlaylist::UpdatePlaylistTotals()
{
    m_editing->restartTotals();
}

bool frmPlaylist::totalsRunning() const
{
    return m_editing->totalsRunning();
}

void frmPlaylist::showTotals(const RunningTotals& totals, const DisplaySeparators& sep)
{
    const PlaylistTotalsCaptions captions = MakePlaylistTotalsCaptions(totals, m_editing->model()->count(), sep);
    for (const auto& [label, text] : {std::pair{lblTimeTotal2, captions.time}, std::pair{lblSize2, captions.size},
                                      std::pair{lblTracks, captions.tracks}})
        label->setText(text);
    placeTotals();
}

void frmPlaylist::placeTotals()
{
    // One row: the time from its left end, the count from its right end, the size centred
    // between them, each as wide as its text, so long figures push the size aside.
    const QRect row = TwipsRect(240, 120, 6135, 195);
    const int gap = LayoutPixels(120);
    const auto place = [](QLabel* label, int left) {
        label->setGeometry(left, label->y(), label->sizeHint().width(), label->height());
    };
    place(lblTimeTotal2, row.left());
    place(lblTracks, row.right() + 1 - lblTracks->sizeHint().width());
    const int width = lblSize2->sizeHint().width();
    const int centred = TwipsRect(2453, 120, 2055, 195).center().x() - width / 2;
    place(lblSize2, std::min(std::max(centred, lblTimeTotal2->geometry().right() + 1 + gap),
                             lblTracks->x() - gap - width));
}

void frmPlaylist::cmdUp_Click()
{
    m_editing->moveUp(lstPlay->ListIndex());
}

void frmPlaylist::cmdDown_Click()
{
    m_editing->moveDown(lstPlay->ListIndex());
}

void frmPlaylist::cmdRemove_Click()
{
    m_editing->remove(lstPlay->ListIndex());
}

void frmPlaylist::imgAdd_Click()
{
    CDlg1.DialogTitle = tr("Select Titles to Add");
    CDlg1.Filter = tr("MP3 Files (*.mp3)|*.mp3|");
    CDlg1.Flags = kAddFlags;
    CDlg1.Remembers = QStringLiteral("AddTitles");
    if (!CDlg1.ShowOpen())
        return;
    std::vector<std::string> chosen;
    for (const QString& path : CDlg1.FileNames)
        chosen.push_back(QFile::encodeName(QDir::toNativeSeparators(path)).toStdString());
    m_editing->insertPaths(chosen, m_editing->model()->count());
}

void frmPlaylist::imgSave_Click()
{
    // Blank entries count as tracks but add nothing to time or size.
    if (m_editing->tidy() > 0)
        lblTracks->setText(MakePlaylistTotalsCaptions({}, m_editing->model()->count(), CurrentSeparators()).tracks);

    CDlg1.InitDir = txtDir->text();
    CDlg1.DialogTitle = tr("Save Playlist As...");
    CDlg1.FileName = txtPlaylistName->text();
    CDlg1.Flags = kSaveFlags;
    CDlg1.Filter = tr("MP3 Playlist (*.m3u)|*.m3u|");
    CDlg1.DefaultExt = QStringLiteral("m3u");
    const bool chosen = CDlg1.ShowSave();
    // The dialog and its replace question may leave another window active as they close.
    activateWindow();
    if (!chosen)
        return;

    if (m_editing->savesOverSource(CDlg1.FileName, CDlg1.FileTitle, txtDir->text()) && m_editing->sourceChangedOnDisk()
        && MsgBox(this,
                  tr("The playlist \"%1\" has changed on disk since the editor read it. Replace it with the "
                     "entries shown here?")
                      .arg(QDir::toNativeSeparators(txtPath->text())),
                  {}, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    const PlaylistSaveResult saved = m_editing->save(CDlg1.FileName, CDlg1.FileTitle, txtDir->text());
    // Even a failed save may have written the copy in the lists folder.
    emit playlistSaved();
    if (!saved.ok())
        ReportSaveFailure(this, saved);
}

void frmPlaylist::cmdClose_Click()
{
    close();
}

bool frmPlaylist::event(QEvent* event)
{
    // Files may have gone or come back while another program had the focus.
    if (event->type() == QEvent::WindowActivate) {
        if (m_editing->model()->recheckFiles())
            UpdatePlaylistTotals();
        // Saved over meanwhile (by the main window or another program): with nothing to lose,
        // show what the file holds now; unsaved changes are warned about at the next save.
        if (!m_reader->isRunning() && !m_editing->hasUnsavedChanges() && m_editing->sourceChangedOnDisk())
            LoadPlaylist(m_reading.listsDir, m_reading.path, m_reading.name);
    }
    return QWidget::event(event);
}

bool frmPlaylist::maySaveOrDiscard()
{
    if (!m_editing->hasUnsavedChanges())
        return true;
    switch (MsgBox(messageOwner(), tr("Save changes to \"%1\"?").arg(txtPlaylistName->text()), {},
                   QMessageBox::Question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Discard:
        return true;
    case QMessageBox::Save:
        imgSave_Click();
        return !m_editing->hasUnsavedChanges();
    default:
        return false;
    }
}

void frmPlaylist::closeEvent(QCloseEvent* event)
{
    if (!maySaveOrDiscard()) {
        event->ignore();
        return;
    }
    m_editing->endTotals();
    SaveWindowPosition(this, QStringLiteral("PlaylistEditor"));
    event->accept();
}

QWidget* frmPlaylist::messageOwner()
{
    // Before its first showing the editor is no window to put a message over.
    return isVisible() || !parentWidget() ? this : parentWidget();
}
