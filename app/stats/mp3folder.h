#pragma once

#include <QString>
#include <QStringList>

// Names of the folder's MP3 files in the track list's order: regular, non-hidden files
// matching *.mp3 in any letter case, sorted ignoring case with ties broken by case.
QStringList Mp3FilesInFolder(const QString& folder);
