/*
 * Runs the program's file dialogs through a replaceable service. CommonDialog copies its
 * properties into a FileDialogRequest, RunFileDialog swaps in a remembered start folder and
 * records the folder of the choice, and the current FileDialogs implementation shows the dialog.
 * The real implementation is a QFileDialog; a test can install another through install.
 * CommonDialog keeps its properties between calls, except Remembers, which each show uses up.
 */
#include "commondialog.h"

#include "keptsettings.h"
#include "servicehook.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace {

class RealFileDialogs final : public FileDialogs {
public:
    QStringList run(const FileDialogRequest& request) override
    {
        QFileDialog dialog(request.parent, request.title);
        dialog.setAcceptMode(request.kind == FileDialogRequest::Save ? QFileDialog::AcceptSave
                                                                     : QFileDialog::AcceptOpen);
        // Save always uses AnyFile, so multiSelect only matters for Open.
        dialog.setFileMode(request.kind == FileDialogRequest::Save ? QFileDialog::AnyFile
                           : request.multiSelect                   ? QFileDialog::ExistingFiles
                                                                   : QFileDialog::ExistingFile);
        if (!request.overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.initDir.isEmpty())
            dialog.setDirectory(request.initDir);
        if (!request.filter.isEmpty())
            dialog.setNameFilter(request.filter);
        if (!request.defaultExt.isEmpty())
            dialog.setDefaultSuffix(request.defaultExt);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        QStringList chosen;
        // Qt gives the paths with forward slashes; they are returned with the platform's
        // separators, in the dialog's order.
        for (const QString& file : dialog.selectedFiles())
            chosen << QDir::toNativeSeparators(file);
        return chosen;
    }
};

using Hook = ServiceHook<FileDialogs, RealFileDialogs>;

} // namespace

FileDialogs& FileDialogs::current() { return Hook::current(); }
void FileDialogs::install(FileDialogs* service) { Hook::install(service); }

QStringList RunFileDialog(FileDialogRequest request)
{
    // The key is used only when remembers is set, and a remembered folder then overrides the
    // caller's initDir.
    const QString key = QStringLiteral("Folders/") + request.remembers;
    if (!request.remembers.isEmpty()) {
        if (const QString folder = RememberedFolder(key); !folder.isEmpty())
            request.initDir = QDir::toNativeSeparators(folder);
    }
    const QStringList chosen = FileDialogs::current().run(request);
    // Only the first chosen file's folder is kept. A cancel leaves the kept folder as it was.
    if (!request.remembers.isEmpty() && !chosen.isEmpty())
        RememberFolder(key, QFileInfo(chosen.first()).absolutePath());
    return chosen;
}

QString CommonDialog::qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList descriptions;
    // Parts come in description and pattern pairs, and only the descriptions are kept, since Qt
    // reads patterns from the brackets inside each description. "A|a|B|b|" splits into five parts
    // and gives "A" and "B"; a last description without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        descriptions << parts.at(i);
    return descriptions.join(QStringLiteral(";;"));
}

bool CommonDialog::ShowSave() { return show(FileDialogRequest::Save); }
bool CommonDialog::ShowOpen() { return show(FileDialogRequest::Open); }

bool CommonDialog::show(FileDialogRequest::Kind kind)
{
    FileDialogRequest request;
    request.kind = kind;
    request.parent = m_owner;
    request.title = DialogTitle;
    request.initDir = InitDir;
    request.fileName = FileName;
    request.filter = qtFilter(Filter);
    request.defaultExt = DefaultExt;
    request.overwritePrompt = (Flags & OFN_OVERWRITEPROMPT) != 0;
    request.multiSelect = (Flags & OFN_ALLOWMULTISELECT) != 0;
    // Remembers is cleared here, so a later show remembers nothing unless it is set again.
    request.remembers = std::exchange(Remembers, QString());

    const QStringList chosen = RunFileDialog(request);
    // On cancel, FileName, FileTitle and FileNames keep their earlier values.
    if (chosen.isEmpty())
        return false;
    FileNames = chosen;
    FileName = chosen.first();
    FileTitle = QFileInfo(FileName).fileName();
    return true;
}
