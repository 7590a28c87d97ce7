// Feeds arbitrary bytes to the lists folder's playlist reader, handed over in pieces of a size
// the input chooses, and checks the entries against a whole-file reading of the same rules, and
// that the writer gives them back unchanged or refuses them.
#include "listsformat.h"
#include "trickle.h"

#include <QBuffer>
#include <QByteArrayList>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

QByteArrayList Reference(const QByteArray& data)
{
    QByteArrayList entries;
    qsizetype pos = 0;
    while (pos < data.size()) {
        const qsizetype cr = data.indexOf('\r', pos);
        const qsizetype end = cr < 0 ? data.size() : cr;
        entries << data.mid(pos, end - pos);
        pos = cr < 0 ? data.size() : cr + 1;
        if (pos < data.size() && data.at(pos) == '\n')
            ++pos;
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    const qint64 step = 1 + bytes[0] % 64;
    const QByteArray data(reinterpret_cast<const char*>(bytes + 1), qsizetype(size - 1));
    Trickle device(data, step);
    QByteArrayList entries;
    const ListsFormat::ReadStatus read = ListsFormat::read(device, &entries);
    const QByteArrayList expected = Reference(data);
    bool tooLong = false;
    for (const QByteArray& line : expected)
        tooLong = tooLong || line.size() > kLongestPlaylistLine;
    if (tooLong != !read.ok())
        std::abort();
    if (!read.ok())
        return 0;
    if (entries != expected)
        std::abort();

    // Read entries hold no CR; an LF kept in one must come back in it.
    QBuffer written;
    written.open(QIODevice::ReadWrite);
    if (!ListsFormat::write(written, entries).ok())
        std::abort();
    written.seek(0);
    QByteArrayList again;
    if (!ListsFormat::read(written, &again).ok() || again != entries)
        std::abort();
    return 0;
}
