/*
 * Shows the failure text as a warning, with an empty title.
 */
#include "savereport.h"

#include "messagebox.h"
#include "savefailure.h"

void ReportSaveFailure(QWidget* owner, const PlaylistSaveResult& result)
{
    MsgBox(owner, SaveFailureText(result), {}, QMessageBox::Warning);
}
