// The keyboard path through the main window: the Tab order, the keys of its lists and F1,
// and the names a screen reader gives its lists.
#include "frmvarev.h"

#include "drivelist.h"
#include "focusring.h"
#include "folderlist.h"
#include "helpviewer.h"
#include "imagebutton.h"
#include "listbox.h"
#include "textbox.h"
#include "windowsetup.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>

void frmVarev::connectKeys()
{
    // Column by column, each top to bottom, as the window reads; Help and About close the round.
    ChainTabOrder({Drive1, Dir1, List1, chkSelect, Text1, cmdAdd, List2, cmdUp, cmdDown, cmdRemove, cmdClear, cmdSave,
                   lstPlay, imgDelete, imgPlay, imgEdit, imgClose, imgHelp, Command1});
    ConnectPlaylistKeys(List2, cmdRemove, cmdUp, cmdDown);
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
        PressOnListKey(lstPlay, QKeySequence(enter), imgEdit, NoneSelected::TakeFirst);
    OnHelpKey(this, [this] { imgHelp_Click(); });
    new FocusRing(this);

    CaptionControl(Drive1, tr("Drive"), tr("The drive whose folders are shown below"));
    CaptionControl(Dir1, tr("Folders"), tr("Open a folder with Enter or a double-click to list its MP3 files"));
    CaptionControl(List1, tr("Tracks"), tr("The MP3 files of the open folder; tick tracks to add them to the playlist"));
    CaptionControl(List2, tr("Playlist"), tr("The tracks of the playlist being built, in playing order"));
    CaptionControl(lstPlay, Label2, tr("The saved playlists; Enter opens the selected one in the editor"));
    CaptionControl(Text1, Label3, tr("The properties of the track last clicked"));
}
