/*
 * Picks a folder through a replaceable FolderDialogs service whose real form is Qt's directory
 * chooser. RunFolderDialog starts the chooser in a remembered folder and keeps the choice under
 * the request's key.
 */
#include "folderdialog.h"

#include "keptsettings.h"
#include "servicehook.h"

#include <QDir>
#include <QFileDialog>

namespace {

class RealFolderDialogs final : public FolderDialogs {
public:
    QString run(const FolderDialogRequest& request) override
    {
        const QString chosen = QFileDialog::getExistingDirectory(request.parent, request.title, request.initDir);
        // An empty result stays empty and means a cancel.
        return chosen.isEmpty() ? chosen : QDir::toNativeSeparators(chosen);
    }
};

using Hook = ServiceHook<FolderDialogs, RealFolderDialogs>;

} // namespace

FolderDialogs& FolderDialogs::current() { return Hook::current(); }
void FolderDialogs::install(FolderDialogs* service) { Hook::install(service); }

QString RunFolderDialog(FolderDialogRequest request)
{
    const QString key = QStringLiteral("Folders/") + request.remembers;
    if (!request.remembers.isEmpty()) {
        if (const QString folder = RememberedFolder(key); !folder.isEmpty())
            request.initDir = QDir::toNativeSeparators(folder);
    }
    const QString chosen = FolderDialogs::current().run(request);
    // RememberFolder ignores an empty path, so a cancelled picker keeps the folder remembered
    // before.
    if (!request.remembers.isEmpty())
        RememberFolder(key, chosen);
    return chosen;
}
