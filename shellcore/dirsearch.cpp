/*
 * Orders and lists file names ignoring letter case, with case deciding only between names that are
 * otherwise equal.
 */
#include "dirsearch.h"

#include <QDir>

#include <algorithm>

bool FileNameLess(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // "a" and "A" tie when case is ignored, so the case-sensitive compare decides and puts "A"
    // (65) before "a" (97).
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QStringList SearchFiles(const QString& folder, const QString& pattern)
{
    if (folder.isEmpty())
        return {};
    // Without QDir::CaseSensitive the name filter ignores letter case.
    QDir dir(folder, pattern, QDir::NoSort, QDir::Files);
    QStringList names = dir.entryList();
    std::sort(names.begin(), names.end(), FileNameLess);
    return names;
}
