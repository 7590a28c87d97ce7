// The keyboard path through the editor: the Tab order and the keys of its list.
#include "frmplaylist.h"

#include "focusring.h"
#include "imagebutton.h"

void frmPlaylist::connectKeys()
{
    // The list, then the buttons beside it from the top down.
    ChainTabOrder(this, {"lstPlay", "cmdUp", "cmdDown", "cmdRemove", "imgAdd", "imgSave", "cmdClose"});
    ConnectPlaylistKeys(this, "lstPlay");
    new FocusRing(this);
}
