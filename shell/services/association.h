#pragma once

#include <QString>
#include <QStringList>

// Whether the desktop has a program registered to open files like this one.
bool HasAssociatedProgram(const QString& file);

#ifndef _WIN32
// Whether an installed desktop entry handles one of these MIME types, by the XDG mimeapps rules.
bool DesktopHasProgramFor(const QStringList& mimeTypes);
#endif
