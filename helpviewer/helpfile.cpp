/*
 * Finds the help file beside the program or in the installed data folder, and gives the help
 * file's compiled digest as raw bytes.
 */
#include "helpfile.h"

#include "helpdigest.h"
#include "helpfileconfig.h"
#include "nativepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString HelpFilePath()
{
    const QString name = QStringLiteral("Duvorode.chm");
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = JoinPath(QDir::toNativeSeparators(programDir.path()), name);
    if (QFileInfo::exists(beside))
        return beside;
    // An installed program keeps its help in the shared data folder beside its bin folder.
    const QString installed =
        QDir::cleanPath(programDir.filePath(QLatin1String(kInstalledHelpDir) + QLatin1Char('/') + name));
    if (QFileInfo::exists(installed))
        return QDir::toNativeSeparators(installed);
    // When neither place has the file, the path beside the program is returned, so the error
    // message names it.
    return beside;
}

QByteArray HelpFileDigest()
{
    // The digest is stored as hex text and decoded here into raw bytes.
    return QByteArray::fromHex(QByteArray(kHelpFileSha256));
}
