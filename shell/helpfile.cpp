/*
 * Locates the help file beside the executable, in native separators.
 */
#include "helpfile.h"

#include "pathjoin.h"

#include <QCoreApplication>
#include <QDir>

QString HelpFilePath()
{
    return JoinPath(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()),
                    QStringLiteral("Duvorode.chm"));
}
