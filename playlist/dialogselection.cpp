#include "dialogselection.h"

#include "pathjoin.h"

QStringList SelectedPaths(const QString& dialogResult)
{
    if (!dialogResult.contains(QChar(u'\0')))
        return {dialogResult};
    const QStringList parts = dialogResult.split(QChar(u'\0'));
    QStringList paths;
    paths.reserve(parts.size() - 1);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // A closing NUL would otherwise add the folder itself as a track.
        if (!parts.at(i).isEmpty())
            paths << JoinPath(parts.first(), parts.at(i));
    }
    return paths;
}
