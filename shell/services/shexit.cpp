/*
 * Opens files and web addresses through a replaceable ShellOpener service. The real one passes
 * them to QDesktopServices and asks the association lookup whether a file's type has a program.
 */
#include "shexit.h"

#include "association.h"
#include "servicehook.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class RealShellOpener final : public ShellOpener {
public:
    void open(QWidget*, const QString& target) override
    {
        // fromUserInput turns a local path into a file URL and a bare host name into an http one.
        const QUrl url = QUrl::fromUserInput(target);
        // Only local files and web pages: never hand a command to the shell.
        if (url.isLocalFile() || url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(url);
    }
    bool canOpen(const QString& file) override { return HasAssociatedProgram(file); }
};

using Hook = ServiceHook<ShellOpener, RealShellOpener>;

} // namespace

ShellOpener& ShellOpener::current() { return Hook::current(); }
void ShellOpener::install(ShellOpener* service) { Hook::install(service); }

void ShellExecuteOpen(QWidget* owner, const QString& target)
{
    ShellOpener::current().open(owner, target);
}

bool ShellCanOpen(const QString& file)
{
    return ShellOpener::current().canOpen(file);
}
