#pragma once

#include <QString>

#include <string>
#include <vector>

// File names that FAT, exFAT and NTFS all accept, for copies made on a device.

// name with forbidden and control characters made "_", trailing dots and spaces gone, cut to
// 255 UTF-16 units keeping its ".mp3", and a reserved device name ("CON", "com1.mp3") given "_".
QString SafeFileName(const QString& name);

// The names the copies of paths get in one folder, in playlist order: safe, "01 - " in front
// when numbered (three digits from 100 entries on), and clashes that differ only in letter case
// told apart by " (2)", " (3)". Unnumbered, the same path twice gets the same name.
std::vector<QString> ExportFileNames(const std::vector<std::string>& paths, bool numbered);
