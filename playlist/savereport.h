#pragma once

#include "playlistfile.h"

#include <QString>

class QWidget;

// What went wrong with a playlist save, naming the file that failed, why, and what was saved.
QString SaveFailureText(const PlaylistSaveResult& result);

// The one message both windows show for a failed playlist save.
void ReportSaveFailure(QWidget* owner, const PlaylistSaveResult& result);
