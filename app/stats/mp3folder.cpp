#include "mp3folder.h"

#include <QDir>

#include <algorithm>

QStringList Mp3FilesInFolder(const QString& folder)
{
    // Without QDir::Hidden and QDir::System, hidden files, FIFOs, sockets and devices stay out.
    QDir dir(folder, QStringLiteral("*.mp3"), QDir::NoSort, QDir::Files | QDir::NoDotAndDotDot);
    QStringList names = dir.entryList();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}
