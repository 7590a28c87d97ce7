#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <string>

// Opens a file for reading only when path names a regular file, and without waiting: a FIFO
// or a device would hold the open, or the first read, until something writes to it. What
// was opened is checked, not the name, so a link swapped in meanwhile changes nothing.
// Returns nullptr and the reason in *error when the file cannot be read.
std::unique_ptr<QFile> OpenRegularFile(const QByteArray& path, QString* error);

// True when path names a regular file, symbolic links followed; only the name is looked at.
bool IsRegularFile(const std::string& path);
