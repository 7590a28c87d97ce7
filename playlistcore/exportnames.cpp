/*
 * Turns track paths into file names that FAT, exFAT and NTFS accept for the copies an export
 * writes. ExportFileNames decodes each path's native file name with FileNameText, may put a
 * zero-padded number in front, cleans the result with SafeFileName, then tells clashes apart by
 * comparing case-folded names. SplitExtension and Fit let a " (2)" suffix go before ".mp3" while
 * the name stays within kMaxNameUnits. The helpers in the anonymous namespace hold the character,
 * device-name and length rules that SafeFileName applies in turn.
 */
#include "exportnames.h"

#include "nativepath.h"

#include <QSet>
#include <QStringDecoder>

#include <array>
#include <unordered_map>

namespace {

// FAT and NTFS take 255 UTF-16 units; a copy is written first under its name and ".XXXXXX".
constexpr qsizetype kMaxNameUnits = 255 - 7;

// Windows-1252 where it differs from Latin-1; the five unassigned bytes stay C1 controls.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsForbidden(QChar c)
{
    // Control characters below 0x20 and DEL count as forbidden along with the nine punctuation
    // marks, so a tab or line break in a name also becomes "_".
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("<>:\"/\\|?*").contains(c);
}

bool IsReserved(const QString& base)
{
    static const std::array<const char*, 4> plain = {"CON", "PRN", "AUX", "NUL"};
    const QString upper = base.toUpper();
    for (const char* name : plain)
        if (upper == QLatin1String(name))
            return true;
    // COM1 to COM9 and LPT1 to LPT9 are caught by length four and a last digit from 1 to 9; "COM0"
    // and "COM10" are not treated as reserved.
    return upper.size() == 4 && (upper.startsWith(QLatin1String("COM")) || upper.startsWith(QLatin1String("LPT")))
           && upper[3] >= QLatin1Char('1') && upper[3] <= QLatin1Char('9');
}

void ChopTrailingDotsAndSpaces(QString& text)
{
    // Removes any mix at the end, so "a. . " becomes "a"; an all-dots name becomes empty.
    while (!text.isEmpty() && (text.back() == QLatin1Char('.') || text.back() == QLatin1Char(' ')))
        text.chop(1);
}

// Splits at ".mp3" in any case, or keeps the whole as the base.
void SplitExtension(const QString& name, QString& base, QString& extension)
{
    // Only ".mp3" is split off, keeping its case; any other extension such as ".flac" stays in the
    // base, so a later " (2)" lands after it.
    const bool mp3 = name.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
    base = mp3 ? name.chopped(4) : name;
    extension = mp3 ? name.right(4) : QString();
}

// base + extension, base cut so that the whole stays within the limit and no surrogate pair is split.
QString Fit(QString base, const QString& extension)
{
    // With ".mp3" the base has 248 - 4 = 244 units; a 300-unit base is cut to 244, then may lose a
    // dangling high surrogate and newly exposed dots or spaces, so the result can end up shorter
    // than the limit.
    const qsizetype room = kMaxNameUnits - extension.size();
    if (base.size() > room) {
        base.truncate(room);
        // truncate counts UTF-16 units, so the cut can fall between the two halves of a pair;
        // dropping the high half removes that character whole.
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
        ChopTrailingDotsAndSpaces(base);
    }
    return base + extension;
}

} // namespace

QString SafeFileName(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe)
        if (IsForbidden(c))
            c = QLatin1Char('_');
    ChopTrailingDotsAndSpaces(safe);
    // Playlist readers skip white space before a "#" too.
    while (safe.startsWith(QLatin1Char(' ')))
        safe.remove(0, 1);
    if (safe.startsWith(QLatin1Char('#')))
        safe[0] = QLatin1Char('_');
    QString base;
    QString extension;
    SplitExtension(safe, base, extension);
    // Windows reserves the device names whatever follows the first dot.
    const qsizetype dot = base.indexOf(QLatin1Char('.'));
    // Example: "con .txt.mp3" has base "con .txt" and stem "con " trimmed to "con", so the base
    // becomes "con_ .txt" and the name "con_ .txt.mp3".
    QString stem = dot < 0 ? base : base.left(dot);
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    if (IsReserved(stem))
        base.insert(stem.size(), QLatin1Char('_'));
    // An empty base gets "_", e.g. "..." becomes "_" and ".mp3" becomes "_.mp3".
    if (base.isEmpty())
        base = QStringLiteral("_");
    return Fit(base, extension);
}

QString FileNameText(const std::string& name)
{
    // Stateless means a multi-byte sequence cut off at the end is an error, not held for more
    // input, so hasError sends the whole name to the byte-by-byte fallback.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(static_cast<qsizetype>(name.size()));
    for (const char byte : name) {
        const auto value = static_cast<unsigned char>(byte);
        // Bytes 0x80 to 0x9F are looked up in kCp1252High at value minus 0x80; every other byte
        // becomes the code point of the same value, as in Latin-1.
        text += value >= 0x80 && value < 0xA0 ? QChar(kCp1252High[value - 0x80]) : QChar(value);
    }
    return text;
}

std::vector<QString> ExportFileNames(const std::vector<std::string>& paths, bool numbered)
{
    // width is the digit count of the entry count, at least two: 9 entries give "01", 100 entries
    // give "001".
    const int width = std::max(2, static_cast<int>(QString::number(paths.size()).size()));
    std::vector<QString> names;
    names.reserve(paths.size());
    QSet<QString> taken;
    std::unordered_map<std::string, QString> given;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!numbered) {
            // Unnumbered, a repeated path reuses its first name so its lines share one copy;
            // numbered, each occurrence gets its own number and so its own name.
            if (const auto same = given.find(paths[i]); same != given.end()) {
                names.push_back(same->second);
                continue;
            }
        }
        QString name = FileNameText(NativeFileName(paths[i]));
        if (numbered)
            name = QStringLiteral("%1 - %2").arg(i + 1, width, 10, QLatin1Char('0')).arg(name);
        name = SafeFileName(name);
        QString base;
        QString extension;
        SplitExtension(name, base, extension);
        // taken holds case-folded names, so "Song.mp3" and "song.MP3" clash; the loop tries "
        // (2)", " (3)" and on until the folded name is free, with Fit cutting the base rather than
        // the suffix or extension.
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
            name = Fit(base, QStringLiteral(" (%1)").arg(n) + extension);
        taken.insert(name.toCaseFolded());
        given.emplace(paths[i], name);
        names.push_back(name);
    }
    return names;
}
