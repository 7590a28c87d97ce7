#include "folderdialog.h"

#include "servicehook.h"

#include <QDir>
#include <QFileDialog>

namespace {

class RealFolderDialogs final : public FolderDialogs {
public:
    QString run(const FolderDialogRequest& request) override
    {
        const QString chosen = QFileDialog::getExistingDirectory(request.parent, request.title, request.initDir);
        return chosen.isEmpty() ? chosen : QDir::toNativeSeparators(chosen);
    }
};

using Hook = ServiceHook<FolderDialogs, RealFolderDialogs>;

} // namespace

FolderDialogs& FolderDialogs::current() { return Hook::current(); }
void FolderDialogs::install(FolderDialogs* service) { Hook::install(service); }
