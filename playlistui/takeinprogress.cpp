/*
 * Shows a progress dialog while PlaylistEditing takes in a drop, following its started, progressed
 * and ended signals. Each start makes a new dialog, first deleting any left over, and Cancel calls
 * cancelTakingIn. m_dialog is a QPointer, so it reads null once the dialog is destroyed elsewhere.
 */
#include "takeinprogress.h"

#include "playlistediting.h"

#include <QProgressDialog>

TakeInProgress::TakeInProgress(PlaylistEditing* editing, QWidget* window)
    : QObject(window), m_editing(editing), m_window(window)
{
    connect(editing, &PlaylistEditing::takingInStarted, this, &TakeInProgress::started);
    connect(editing, &PlaylistEditing::takingInProgressed, this, &TakeInProgress::progressed);
    connect(editing, &PlaylistEditing::takingInEnded, this, &TakeInProgress::ended);
}

void TakeInProgress::started()
{
    // Deleting through the QPointer does nothing when no dialog is left.
    delete m_dialog.data();
    // A range of 0 to 0 shows a busy bar until progressed reports more than one item.
    auto* dialog = new QProgressDialog(tr("Looking through the folders and playlists dropped..."), tr("Cancel"), 0, 0,
                                       m_window);
    dialog->setObjectName(QStringLiteral("prgTakeIn"));
    dialog->setWindowTitle(tr("Adding to the Playlist"));
    dialog->setWindowModality(Qt::NonModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // The dialog appears only if the take-in lasts longer than kShowAfterMs, 400 ms.
    dialog->setMinimumDuration(kShowAfterMs);
    connect(dialog, &QProgressDialog::canceled, m_editing, &PlaylistEditing::cancelTakingIn);
    m_dialog = dialog;
}

void TakeInProgress::progressed(int done, int total)
{
    // One folder or playlist gives no measure of its own: the bar then only says it is busy.
    if (m_dialog && total > 1) {
        m_dialog->setMaximum(total);
        m_dialog->setValue(done);
    }
}

void TakeInProgress::ended()
{
    if (m_dialog)
        m_dialog->deleteLater();
    m_dialog = nullptr;
}
