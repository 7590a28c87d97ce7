// The keyboard path through the editor: the Tab order, the keys of its list and F1.
#include "frmplaylist.h"

#include "focusring.h"
#include "helpviewer.h"
#include "imagebutton.h"
#include "listbox.h"
#include "windowsetup.h"

void frmPlaylist::connectKeys()
{
    // The list, then the buttons beside it from the top down.
    ChainTabOrder({lstPlay, cmdUp, cmdDown, cmdRemove, imgAdd, imgSave, cmdClose});
    ConnectPlaylistKeys(lstPlay, cmdRemove, cmdUp, cmdDown);
    OnHelpKey(this, [this] { ShowHelp(this); });
    new FocusRing(this);
    CaptionControl(lstPlay, tr("Playlist entries"), tr("The tracks of the playlist named above, in playing order"));
}
