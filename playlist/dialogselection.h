#pragma once

#include <QString>
#include <QStringList>

// The full paths named by an Open dialog's result: one full path as it stands, or, when it
// holds NUL characters, the folder followed by the names, each joined to the folder.
QStringList SelectedPaths(const QString& dialogResult);
