#pragma once

#include <QString>
#include <QtGlobal>

// The room a target folder's file system has, and whether the copies fit into it.
struct TargetSpace {
    bool ok = false;           // false when the folder's file system could not be asked
    qint64 available = 0;      // bytes the user may still write
    qint64 unit = 1;           // the allocation unit: every file takes whole units (a cluster on FAT)
};

TargetSpace MeasureTargetSpace(const QString& folder);

// What a file of size bytes takes on the device: whole allocation units.
qint64 SpaceOnDevice(qint64 size, qint64 unit);

// Text for the user when the copies, which take needed bytes on the device, do not fit; empty otherwise.
QString SpaceShortfall(qint64 needed, const TargetSpace& space, const QString& folder);
