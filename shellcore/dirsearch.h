#pragma once

#include <QString>
#include <QStringList>

// The order of the track list and of every sorted list: letter case ignored, ties broken
// by case so that names differing only in case still order the same way everywhere.
bool FileNameLess(const QString& a, const QString& b);

// Names of the normal files in folder matching a wildcard pattern without regard to letter
// case: no hidden files, no folders. Sorted by FileNameLess.
QStringList SearchFiles(const QString& folder, const QString& pattern);
