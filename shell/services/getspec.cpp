/*
 * Maps a special-folder number to a path through a replaceable SpecialFolders service; the real
 * one knows only the documents folder and asks Qt for it.
 */
#include "getspec.h"

#include "servicehook.h"

#include <QDir>
#include <QStandardPaths>

namespace {

class RealSpecialFolders final : public SpecialFolders {
public:
    QString GetSpecialFolder(int csidl, QWidget*) override
    {
        // Every other folder number gives empty text.
        if (csidl != CSIDL_PERSONAL)
            return {};
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents.isEmpty())
            return {};
        // A fresh Linux account may not have its documents folder yet; desktop programs create it.
        if (!QDir().mkpath(documents))
            return {};
        return QDir::toNativeSeparators(documents);
    }
};

using Hook = ServiceHook<SpecialFolders, RealSpecialFolders>;

} // namespace

SpecialFolders& SpecialFolders::current() { return Hook::current(); }
void SpecialFolders::install(SpecialFolders* service) { Hook::install(service); }

QString GetSpecialFolder(int csidl, QWidget* owner)
{
    return SpecialFolders::current().GetSpecialFolder(csidl, owner);
}
