#pragma once

#include <QString>

#include <string>
#include <vector>

// File names that FAT, exFAT and NTFS all accept, for copies made on a device.

// name with forbidden and control characters made "_", leading spaces and trailing dots and
// spaces gone, a leading "#" made "_" (playlists take such a line for a comment), cut to 248
// UTF-16 units keeping its ".mp3" (room for the temporary name a copy is written under), and a
// reserved device name ("CON", "com1.mp3") given "_".
QString SafeFileName(const QString& name);

// The text of a file name's bytes: UTF-8 where they are valid UTF-8, Windows-1252 otherwise, as
// names written on older Windows systems are.
QString FileNameText(const std::string& name);

// The names the copies of paths get in one folder, in playlist order: safe, "01 - " in front
// when numbered (three digits from 100 entries on), and clashes that differ only in letter case
// told apart by " (2)", " (3)". Unnumbered, the same path twice gets the same name.
std::vector<QString> ExportFileNames(const std::vector<std::string>& paths, bool numbered);
