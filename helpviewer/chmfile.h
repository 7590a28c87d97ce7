#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QTemporaryFile;
struct chmFile;

// One entry of a help file's contents (.hhc) or index (.hhk): its name, the page it opens, its depth.
struct SitemapEntry {
    QString name;
    QString local;
    int depth = 0;
};

// Reads the HTML sitemap that help compilers use for contents and index files.
QList<SitemapEntry> ParseSitemap(const QByteArray& html);

// A compiled HTML help file (.chm), read through chmlib.
class ChmFile final {
public:
    enum class State { Open, Unreadable, Damaged };

    // chmlib trusts every byte it reads: a damaged or replaced file can crash it or make it loop
    // for ever. So the file is opened only when its bytes have the SHA-256 digest given, and
    // chmlib reads a private copy of the bytes that were checked, which nothing changes later.
    ChmFile(const QByteArray& path, const QByteArray& sha256);
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    State state() const { return m_state; }
    bool isOpen() const { return m_file != nullptr; }
    // An object by its path inside the file, such as "/index.html"; nothing when it is absent.
    std::optional<QByteArray> read(const QByteArray& path) const;

    const QString& title() const { return m_title; }
    // The start page's path inside the file, such as "/index.html".
    const QByteArray& homePage() const { return m_home; }
    const QList<SitemapEntry>& contents() const { return m_contents; }
    const QList<SitemapEntry>& index() const { return m_index; }

private:
    void readSystem(QByteArray& contentsPath, QByteArray& indexPath);
    QByteArray findBySuffix(const QByteArray& suffix) const;

    State m_state = State::Unreadable;
    std::unique_ptr<QTemporaryFile> m_copy;
    chmFile* m_file = nullptr;
    QString m_title;
    QByteArray m_home;
    QList<SitemapEntry> m_contents;
    QList<SitemapEntry> m_index;
};
