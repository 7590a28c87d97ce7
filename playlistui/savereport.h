#pragma once

#include "playlistfile.h"

class QWidget;

// The one message both windows show for a failed playlist save.
void ReportSaveFailure(QWidget* owner, const PlaylistSaveResult& result);
