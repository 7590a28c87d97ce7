#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The target folder of an export, held open while the export runs: one export at a time may
// write into it, and what was written is flushed onto its device before the export says it is done.
class ExportTarget final {
public:
    explicit ExportTarget(QString folder);
    ~ExportTarget();
    ExportTarget(const ExportTarget&) = delete;
    ExportTarget& operator=(const ExportTarget&) = delete;

    // False with the reason when the folder cannot be opened.
    bool open(QString* error);
    // False when another export, of this program or another, holds the folder.
    bool lock();
    // Writes everything of the folder's file system onto its device; false with the reason on failure.
    bool flush(QString* error);

private:
    QString m_folder;
    int m_fd = -1;
    std::unique_ptr<QLockFile> m_lock;
};
