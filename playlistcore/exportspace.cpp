/*
 * Asks the target's file system for its free space and allocation unit, rounds file sizes up to
 * whole units, and words a shortfall for the user. MeasureTargetSpace leaves ok false when the
 * file system cannot be asked, and SpaceShortfall reports that before comparing sizes.
 */
#include "exportspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStorageInfo>

#ifndef _WIN32
#include <sys/statvfs.h>
#endif

namespace {

struct ExportSpaceText {
    Q_DECLARE_TR_FUNCTIONS(ExportSpaceText)
};

} // namespace

TargetSpace MeasureTargetSpace(const QString& folder)
{
    TargetSpace space;
#ifndef _WIN32
    struct statvfs info;
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return space;
    space.ok = true;
    // f_bavail counts in units of f_frsize; f_bsize is used only when f_frsize is zero, and
    // f_bavail leaves out blocks kept for the superuser.
    space.unit = static_cast<qint64>(info.f_frsize != 0 ? info.f_frsize : info.f_bsize);
    space.available = static_cast<qint64>(info.f_bavail) * space.unit;
#else
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return space;
    space.ok = true;
    space.unit = storage.blockSize() > 0 ? storage.blockSize() : 1;
    space.available = storage.bytesAvailable();
#endif
    // Keeps unit at least 1 on both platforms.
    space.unit = std::max<qint64>(space.unit, 1);
    return space;
}

qint64 SpaceOnDevice(qint64 size, qint64 unit)
{
    unit = std::max<qint64>(unit, 1);
    // Rounds up: with unit 4096, size 1 gives 4096, 4096 gives 4096, 4097 gives 8192, and 0 or a
    // negative size gives 0.
    return (std::max<qint64>(size, 0) + unit - 1) / unit * unit;
}

QString SpaceShortfall(qint64 needed, const TargetSpace& space, const QString& folder)
{
    if (!space.ok)
        return ExportSpaceText::tr("The folder %1 cannot be written to.").arg(QDir::toNativeSeparators(folder));
    if (space.available >= needed)
        return {};
    const QLocale locale;
    return ExportSpaceText::tr("The copies need %1 on the device, but only %2 is free in %3. Nothing was copied.")
        .arg(locale.formattedDataSize(needed), locale.formattedDataSize(space.available),
             QDir::toNativeSeparators(folder));
}
