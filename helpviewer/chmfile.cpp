/*
 * Opens a compiled HTML help file and extracts its contents tree, index, title and home page. The
 * constructor reads the file through OpenRegularFile, rejects it as damaged when it is oversized
 * or its SHA-256 differs from the expected one, then copies the checked bytes to a temporary file
 * and opens that copy with chm_lib. Paths for the contents, index and home page come from the
 * #SYSTEM object, with a search for .hhc and .hhk objects as fallback, and each sitemap goes
 * through ParseSitemap. Every object leaves the archive through read(), which caps its size at
 * kLargestObject.
 */
#include "chmfile.h"

#include "regularfile.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QtEndian>

#include <chm_lib.h>

namespace {

// Larger objects are taken for damage rather than help pages.
constexpr LONGUINT64 kLargestObject = 64 * 1024 * 1024;
// A help file's contents have a few hundred entries; more means its directory loops.
constexpr int kMostEntries = 100000;

// Help compilers write the contents files in the author's code page; UTF-8 when it is valid.
QString DecodeText(const QByteArray& bytes)
{
    // Stateless decoding and a single hasError check: one invalid sequence sends the whole text to
    // Latin-1, so a lone 0xE9 byte becomes é.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString UnescapeHtml(const QString& text)
{
    // Text without an ampersand holds no reference and is returned as is.
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QHash<QString, QString> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QString(QChar(0xa0))},
    };
    // A reference needs its closing semicolon; a bare ampersand, or one without the semicolon,
    // never matches and passes through.
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"));
    QString result;
    qsizetype done = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        // The whole match is the default, so unknown names and rejected codes stay exactly as
        // written.
        QString replacement = match.captured(0);
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
            const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            // Zero and codes past U+10FFFF are refused; "&#x41;" gives 0x41, the letter A.
            if (ok && code > 0 && code <= 0x10ffff) {
                const char32_t character = code;
                replacement = QString::fromUcs4(&character, 1);
            }
        } else if (const auto found = named.constFind(name.toLower()); found != named.constEnd()) {
            replacement = *found;
        }
        // Copies the plain text between the previous reference and this one.
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += replacement;
        done = match.capturedEnd();
    }
    result += QStringView(text).mid(done);
    return result;
}

QHash<QString, QString> Attributes(const QString& text)
{
    // A name, then a value that is double-quoted, single-quoted or bare; only one of groups 2 to 4
    // matches.
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([A-Za-z_:-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+)))re"));
    QHash<QString, QString> result;
    for (auto it = attribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString value = match.captured(2);
        // capturedStart tells a group that did not match from one that matched an empty value.
        if (match.capturedStart(3) >= 0)
            value = match.captured(3);
        else if (match.capturedStart(4) >= 0)
            value = match.captured(4);
        // A repeated attribute name replaces the earlier value.
        result.insert(match.captured(1).toLower(), UnescapeHtml(value));
    }
    return result;
}

QByteArray InsidePath(QByteArray name)
{
    // Archive paths are absolute: "index.hhc" becomes "/index.hhc". An empty name stays empty,
    // which read() refuses.
    if (!name.isEmpty() && !name.startsWith('/'))
        name.prepend('/');
    return name;
}

} // namespace

QList<SitemapEntry> ParseSitemap(const QByteArray& html)
{
    static const QRegularExpression tag(QStringLiteral(R"(<\s*(/?)\s*([A-Za-z]+)([^>]*)>)"));
    const QString text = DecodeText(html);
    QList<SitemapEntry> entries;
    // Starts at -1 so entries inside the first list get depth 0.
    int depth = -1;
    bool inEntry = false;
    SitemapEntry entry;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool closing = !match.capturedView(1).isEmpty();
        const QString name = match.captured(2).toLower();
        if (name == QLatin1String("ul")) {
            // A stray closing list can push depth below zero; qMax keeps entry depths at 0 or
            // more.
            depth += closing ? -1 : 1;
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                // Other objects, such as the site properties, carry no entry.
                inEntry = Attributes(match.captured(3)).value(QStringLiteral("type")).compare(
                              QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                // Each opening object starts a fresh entry, dropping one left unclosed.
                entry = SitemapEntry{{}, {}, qMax(depth, 0)};
            } else if (inEntry) {
                // Entries without a Name are dropped; one without a Local page is kept.
                if (!entry.name.isEmpty())
                    entries << entry;
                inEntry = false;
            }
        } else if (name == QLatin1String("param") && inEntry) {
            const QHash<QString, QString> attributes = Attributes(match.captured(3));
            const QString param = attributes.value(QStringLiteral("name")).toLower();
            // An index entry may name several pages; the first one stands for it.
            if (param == QLatin1String("name") && entry.name.isEmpty())
                entry.name = attributes.value(QStringLiteral("value"));
            else if (param == QLatin1String("local") && entry.local.isEmpty())
                entry.local = attributes.value(QStringLiteral("value"));
        }
    }
    return entries;
}

ChmFile::ChmFile(const QByteArray& path, const QByteArray& sha256)
{
    QString error;
    const std::unique_ptr<QFile> original = OpenRegularFile(path, &error);
    if (!original)
        return;
    // Size is checked before readAll, so an oversized file is never loaded.
    if (original->size() > qint64(kLargestObject)) {
        m_state = State::Damaged;
        return;
    }
    const QByteArray bytes = original->readAll();
    if (original->error() != QFileDevice::NoError)
        return;
    // An empty expected hash counts as damage too, so only a file with a matching hash is opened.
    if (sha256.isEmpty() || QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) != sha256) {
        m_state = State::Damaged;
        return;
    }
    // chm_open takes a file name, so the hashed bytes are written out and chm_lib reads exactly
    // what was checked.
    m_copy = std::make_unique<QTemporaryFile>();
    // The flush puts every byte on disk before chm_open opens the copy by name.
    if (!m_copy->open() || m_copy->write(bytes) != bytes.size() || !m_copy->flush())
        return;
    m_file = chm_open(QFile::encodeName(m_copy->fileName()).constData());
    if (!m_file)
        return;
    // Open as soon as chm_lib accepts the file, even if no contents or index turn up.
    m_state = State::Open;
    QByteArray contentsPath;
    QByteArray indexPath;
    readSystem(contentsPath, indexPath);
    if (contentsPath.isEmpty())
        contentsPath = findBySuffix(".hhc");
    if (indexPath.isEmpty())
        indexPath = findBySuffix(".hhk");
    if (const auto contents = read(contentsPath))
        m_contents = ParseSitemap(*contents);
    if (const auto index = read(indexPath))
        m_index = ParseSitemap(*index);
    // A home page that is missing or unreadable falls back to the first contents topic that names
    // a page.
    if (m_home.isEmpty() || !read(m_home)) {
        m_home.clear();
        for (const SitemapEntry& topic : std::as_const(m_contents)) {
            if (!topic.local.isEmpty()) {
                m_home = InsidePath(topic.local.toUtf8());
                break;
            }
        }
    }
}

ChmFile::~ChmFile()
{
    // Closing here, before members are destroyed, keeps the temporary copy on disk for as long as
    // chm_lib holds it.
    if (m_file)
        chm_close(m_file);
}

std::optional<QByteArray> ChmFile::read(const QByteArray& path) const
{
    if (!m_file || path.isEmpty())
        return std::nullopt;
    chmUnitInfo unit{};
    // The length is checked before allocating, so a damaged header cannot ask for a huge buffer.
    if (chm_resolve_object(m_file, path.constData(), &unit) != CHM_RESOLVE_SUCCESS || unit.length > kLargestObject)
        return std::nullopt;
    QByteArray data(qsizetype(unit.length), Qt::Uninitialized);
    const LONGINT64 got = chm_retrieve_object(m_file, &unit, reinterpret_cast<unsigned char*>(data.data()), 0,
                                              LONGINT64(unit.length));
    // A short read is a failure; partial data is never returned.
    if (got != LONGINT64(unit.length))
        return std::nullopt;
    return data;
}

// The #SYSTEM object: a version, then records of a 16-bit code, a 16-bit length and that many bytes.
void ChmFile::readSystem(QByteArray& contentsPath, QByteArray& indexPath)
{
    const auto system = read("/#SYSTEM");
    if (!system)
        return;
    const auto* bytes = reinterpret_cast<const uchar*>(system->constData());
    const qsizetype size = system->size();
    // Skips the four-byte version.
    qsizetype at = 4;
    // Stops when a record header no longer fits; a record whose length overruns the object ends
    // the walk, keeping values already read.
    while (at + 4 <= size) {
        const quint16 code = qFromLittleEndian<quint16>(bytes + at);
        const quint16 length = qFromLittleEndian<quint16>(bytes + at + 2);
        at += 4;
        if (at + length > size)
            break;
        QByteArray value = system->mid(at, length);
        at += length;
        // Values are NUL-terminated strings; everything from the first NUL is cut.
        if (const qsizetype end = value.indexOf('\0'); end >= 0)
            value.truncate(end);
        switch (code) {
        case 0:
            contentsPath = InsidePath(value);
            break;
        case 1:
            indexPath = InsidePath(value);
            break;
        case 2:
            m_home = InsidePath(value);
            break;
        case 3:
            m_title = DecodeText(value);
            break;
        default:
            break;
        }
    }
}

QByteArray ChmFile::findBySuffix(const QByteArray& suffix) const
{
    struct Search {
        QByteArray suffix;
        QByteArray found;
        // Counts callbacks down so a looping directory stops after kMostEntries.
        int left = kMostEntries;
    } search{suffix.toLower(), {}};
    chm_enumerate(
        m_file, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
        [](chmFile*, chmUnitInfo* unit, void* context) {
            auto* search = static_cast<Search*>(context);
            // Returning CHM_ENUMERATOR_SUCCESS ends the enumeration; CONTINUE moves on to the next
            // object.
            if (--search->left < 0)
                return CHM_ENUMERATOR_SUCCESS;
            const QByteArray path(unit->path);
            // Case-insensitive: "/Help.HHC" matches ".hhc", and the first match in enumeration
            // order wins.
            if (!path.toLower().endsWith(search->suffix))
                return CHM_ENUMERATOR_CONTINUE;
            search->found = path;
            return CHM_ENUMERATOR_SUCCESS;
        },
        &search);
    // Empty when nothing matched, which read() then refuses.
    return search.found;
}
