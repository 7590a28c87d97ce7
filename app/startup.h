#pragma once

#include "startarguments.h"

class frmVarev;

// Carries out what the command line asked of the main window. Before the window's first load
// only the folder is set, so the browser starts there; call again after the load for the rest.
void OpenStartFolder(frmVarev& window, const StartRequest& request);
void OpenStartFiles(frmVarev& window, const StartRequest& request);

// Brings the window to the front, over the windows of other programs.
void BringToFront(frmVarev& window);
