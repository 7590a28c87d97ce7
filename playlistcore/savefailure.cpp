/*
 * Builds the message for a failed playlist save. With nothing written, it names the failed path
 * and the error; otherwise it lists the written paths, quoted and joined, then the lists-folder
 * copy that failed.
 */
#include "savefailure.h"

#include <QCoreApplication>
#include <QDir>

QString SaveFailureText(const PlaylistSaveResult& result)
{
    const QString failed = QDir::toNativeSeparators(result.failedPath);
    // An empty written list means the main save itself failed.
    if (result.written.isEmpty()) {
        return QCoreApplication::translate("SaveReport",
                                           "The playlist could not be saved to \"%1\": %2.\n\nA file that was there "
                                           "keeps its old contents; choose another place or name and save again.")
            .arg(failed, result.error);
    }
    return QCoreApplication::translate("SaveReport", "The playlist was saved to \"%1\", but its copy in the lists "
                                                     "folder, \"%2\", could not be written: %3.")
        .arg(QDir::toNativeSeparators(result.written.join(QStringLiteral("\", \""))), failed, result.error);
}
