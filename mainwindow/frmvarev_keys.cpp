// The keyboard path through the main window: the Tab order and the keys of its two lists.
#include "frmvarev.h"

#include "focusring.h"
#include "imagebutton.h"
#include "listbox.h"
#include "textbox.h"

#include <QKeySequence>
#include <QLabel>

void frmVarev::connectKeys()
{
    // Column by column, each top to bottom, as the window reads; Help and About close the round.
    ChainTabOrder(this, {"Drive1", "Dir1", "List1", "chkSelect", "Text1", "cmdAdd", "List2", "cmdUp", "cmdDown",
                         "cmdRemove", "cmdClear", "cmdSave", "lstPlay", "imgDelete", "imgPlay", "imgEdit", "imgClose",
                         "imgHelp", "Command1"});
    ConnectPlaylistKeys(this, "List2");
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
        PressOnListKey(lstPlay, QKeySequence(enter), imgEdit);
    new FocusRing(this);
    // A screen reader names My Playlists and Track Stats by the captions under them.
    lstPlay->setAccessibleName(Label2->text());
    Text1->setAccessibleName(Label3->text());
}
