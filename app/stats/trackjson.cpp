/*
 * Writes one analysed MP3 file as a single-line JSON object appended to a caller's string,
 * skipping any JSON DOM. AppendTrackJson builds a JsonLine on the output, which writes the opening
 * brace, then calls one typed writer per key and finally close(). Each writer goes through name(),
 * which adds the comma separator and the quoted key, so every value must be written between
 * construction and close(). Keys go out in byte order, so the capitalised analyser keys come
 * before the lowercase "path", "seconds" and "success".
 */
#include "trackjson.h"

#include "clsMP3time.h"
#include "nativepath.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

// Written by hand: building a QJsonObject per file cost more than reading the file.
class JsonLine final {
public:
    explicit JsonLine(std::string& out) : m_out(out) { m_out += '{'; }
    void close() { m_out += '}'; }

    // Bytes that are not UTF-8 show as replacement characters; ASCII needs no decoding.
    void text(const char* key, const std::string& value)
    {
        // A pure-ASCII value is escaped straight from its bytes; anything else goes through a
        // QString round trip first.
        if (IsAscii(value))
            escaped(key, value);
        else
            escaped(key, QString::fromStdString(value).toStdString());
    }
    void path(const char* key, const std::string& value)
    {
        if (IsAscii(value))
            escaped(key, value);
        else
            escaped(key, DisplayPath(value).toStdString());
    }
    void integer(const char* key, std::int64_t value)
    {
        name(key);
        // An int64 needs at most 20 characters (19 digits and a sign), so 24 bytes is enough and
        // to_chars cannot run out of room.
        char digits[24];
        m_out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    void real(const char* key, double value)
    {
        name(key);
        // Shortest form that reads back to the same double, with '.' whatever the locale: 0.5
        // becomes "0.5", not "0.50000".
        m_out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
    }
    void boolean(const char* key, bool value)
    {
        name(key);
        m_out += value ? "true" : "false";
    }

private:
    static bool IsAscii(const std::string& value)
    {
        return std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    }
    void escaped(const char* key, const std::string& utf8)
    {
        name(key);
        m_out += '"';
        for (const char c : utf8) {
            const auto u = static_cast<unsigned char>(c);
            // Bytes of 0x80 and above also pass here, so UTF-8 sequences are copied unchanged;
            // only control bytes, quotes and backslashes get escaped.
            if (u >= 0x20 && c != '"' && c != '\\') {
                m_out += c;
                continue;
            }
            m_out += '\\';
            switch (c) {
            case '"': m_out += '"'; break;
            case '\\': m_out += '\\'; break;
            case '\b': m_out += 'b'; break;
            case '\f': m_out += 'f'; break;
            case '\n': m_out += 'n'; break;
            case '\r': m_out += 'r'; break;
            case '\t': m_out += 't'; break;
            default: {
                const char* const hex = "0123456789abcdef";
                m_out += "u00";
                m_out += hex[u >> 4];
                m_out += hex[u & 0xF];
            }
            }
        }
        m_out += '"';
    }
    void name(const char* key)
    {
        // m_first suppresses the comma before the first key only, so every later key is preceded
        // by exactly one separator.
        if (!m_first)
            m_out += ',';
        m_first = false;
        m_out += '"';
        m_out += key;
        m_out += "\":";
    }

    std::string& m_out;
    bool m_first = true;
};

} // namespace

void AppendTrackJson(std::string& out, const std::string& path, bool success, const clsMP3time& a)
{
    JsonLine line(out);
    line.integer("BitRate", a.BitRate());
    line.boolean("CRCProtected", a.CRCProtected());
    line.integer("ChannelMode", a.ChannelMode());
    line.integer("ChannelModeExtention", a.ChannelModeExtention());
    line.text("ChannelModeText", a.ChannelModeText());
    line.boolean("Copyright", a.Copyright());
    line.integer("Emphasis", a.Emphasis());
    line.text("EmphasisText", a.EmphasisText());
    line.text("FileName", a.FileName());
    line.integer("FileSize", a.FileSize());
    line.integer("FrameSize", a.FrameSize());
    line.integer("Frames", a.Frames());
    line.integer("Frequency", a.Frequency());
    line.integer("Layer", a.Layer());
    line.text("LayerText", a.LayerText());
    line.boolean("Original", a.Original());
    line.boolean("Padding", a.Padding());
    line.boolean("PrivateBit", a.PrivateBit());
    line.real("Time", a.Time());
    line.integer("Version", a.Version());
    line.text("VersionText", a.VersionText());
    line.path("path", path);
    line.integer("seconds", a.seconds());
    line.boolean("success", success);
    // close() only adds the brace; the caller's line break follows so each file's object sits on
    // its own line.
    line.close();
    out += '\n';
}
