/*
 * Fills a combo box with mount points a user would browse, and raises Change only when the user
 * picks a different one. Refresh rebuilds the list and keeps the current drive when it is still
 * there. SelectDriveOf moves the selection to the drive holding a path. Both update m_last, the
 * index the activated handler compares against, so changes made in code never raise Change.
 */
#include "drivelist.h"

#include <QDir>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace {

bool isBrowsable(const QStorageInfo& volume)
{
    // A volume that is invalid or not ready is never listed; the root file system always is.
    if (!volume.isValid() || !volume.isReady())
        return false;
    if (volume.isRoot())
        return true;
    const QString root = volume.rootPath();
    for (const char* prefix : {"/media/", "/mnt/", "/run/media/"}) {
        if (root.startsWith(QLatin1String(prefix)))
            return true;
    }
    // Other disks mounted elsewhere are block devices; pseudo file systems are not.
    const QByteArray device = volume.device();
    // Loop devices, and mounts under boot, snap and kernel folders, are left out even when a /dev
    // device backs them.
    return device.startsWith("/dev/") && !device.startsWith("/dev/loop") && !root.startsWith(QLatin1String("/boot"))
           && !root.startsWith(QLatin1String("/snap/")) && !root.startsWith(QLatin1String("/proc"))
           && !root.startsWith(QLatin1String("/sys")) && !root.startsWith(QLatin1String("/dev"));
}

} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    Refresh();
    connect(this, &QComboBox::activated, this, [this](int index) {
        // activated fires even when the user picks the entry already shown; comparing with m_last
        // keeps that from raising Change.
        if (index == m_last)
            return;
        m_last = index;
        emit Change();
    });
}

void DriveList::Refresh()
{
    // Signals are blocked so that clearing and refilling raise none. The chosen drive is read
    // first so it can be chosen again.
    const QSignalBlocker blocker(this);
    const QString previous = Drive();
    clear();
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!isBrowsable(volume) || roots.contains(volume.rootPath()))
            continue;
        roots << volume.rootPath();
        const QString label = volume.isRoot() ? QDir::toNativeSeparators(volume.rootPath())
                              : volume.displayName().isEmpty() || volume.displayName() == volume.rootPath()
                                  ? QDir::toNativeSeparators(volume.rootPath())
                                  : QStringLiteral("%1 (%2)").arg(volume.displayName(), QDir::toNativeSeparators(volume.rootPath()));
        addItem(label, QDir::toNativeSeparators(volume.rootPath()));
    }
    for (const QFileInfo& drive : QDir::drives()) {
        if (!roots.contains(drive.absoluteFilePath()) && findData(QDir::toNativeSeparators(drive.absoluteFilePath())) < 0)
            addItem(QDir::toNativeSeparators(drive.absoluteFilePath()), QDir::toNativeSeparators(drive.absoluteFilePath()));
    }
    const int again = findData(previous);
    // When the earlier drive has gone, the first entry is chosen.
    setCurrentIndex(again >= 0 ? again : 0);
    m_last = currentIndex();
}

void DriveList::SelectDriveOf(const QString& path)
{
    const QString clean = QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(path)));
    int best = -1;
    int bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        QString root = itemData(i).toString();
        // The longest root containing the path wins. For /media/usb/music with the roots / and
        // /media/usb, both contain it and /media/usb is chosen. The added separator keeps
        // /media/usb2 from matching /media/usb.
        const bool inside = clean == root || clean.startsWith(root.endsWith(QDir::separator()) ? root : root + QDir::separator());
        if (inside && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    const QSignalBlocker blocker(this);
    if (best >= 0)
        setCurrentIndex(best);
    m_last = currentIndex();
}

void DriveList::showPopup()
{
    Refresh();
    QComboBox::showPopup();
}
