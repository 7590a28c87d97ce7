#pragma once

#include <QFutureWatcher>
#include <QTreeWidget>

#include <string>
#include <vector>

// The folder browser: the current folder's ancestors from the drive's root down, the current
// folder, and its sub-folders. Double-click or Enter opens a folder; every change of the
// current folder is reported once by Change. Folders are the file system's bytes, so a name
// that is not valid text can still be entered.
class FolderList final : public QTreeWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FolderList)
public:
    explicit FolderList(QWidget* parent = nullptr);

    // Each item's folder, as bytes.
    static constexpr int PathRole = Qt::UserRole;

    QString Path() const;
    const std::string& NativePath() const { return m_path; }
    // False, with nothing changed, when the folder does not exist or cannot be read.
    bool SetPath(const QString& path);
    bool SetNativePath(const std::string& path);
    // True while the current folder's sub-folders are being listed.
    bool isListing() const { return m_pending; }

signals:
    void Change();
    // The user tried to open a folder that cannot be read.
    void Refused(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct SubFolders {
        std::vector<std::string> names;
        std::vector<QString> shown;
    };

    void open(QTreeWidgetItem* item);
    void rebuild();
    void takeSubFolders();

    std::string m_path;
    // The item of the current folder, under which its sub-folders arrive.
    QTreeWidgetItem* m_current = nullptr;
    QFutureWatcher<SubFolders> m_listing;
    bool m_pending = false;
};
