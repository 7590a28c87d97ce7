/*
 * Joins a folder and a name with one separator, accepting either slash already there.
 */
#include "pathjoin.h"

#include <QDir>

QString JoinPath(const QString& folder, const QString& name)
{
    const QChar sep = QDir::separator();
    if (folder.endsWith(sep) || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + sep + name;
}
