#pragma once

#include <QComboBox>

// The drives a user would browse: the root file system and mounted volumes such as
// removable media and other disks, not the system's pseudo file systems.
class DriveList final : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DriveList)
public:
    explicit DriveList(QWidget* parent = nullptr);

    // The root of the chosen drive.
    QString Drive() const { return currentData().toString(); }
    // Selects the drive holding path, without raising Change.
    void SelectDriveOf(const QString& path);
    void Refresh();

    // Volumes mounted since the last look show up when the list opens.
    void showPopup() override;

signals:
    // The user chose another drive.
    void Change();

private:
    int m_last = -1;
};
