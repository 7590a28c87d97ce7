#include "trackjson.h"

#include "clsMP3time.h"

#include <QByteArray>
#include <QLocale>

#include <cstdint>

namespace {

// Written by hand: building a QJsonObject per file cost more than reading the file.
class JsonLine final {
public:
    explicit JsonLine(std::string& out) : m_out(out) { m_out += '{'; }
    void close() { m_out += '}'; }

    void text(const char* key, const QString& value) { text(key, value.toUtf8()); }
    void text(const char* key, const std::string& value)
    {
        // Through QString as before, so bytes that are not UTF-8 become replacement characters.
        text(key, QString::fromStdString(value).toUtf8());
    }
    void text(const char* key, const QByteArray& utf8)
    {
        name(key);
        m_out += '"';
        for (const char c : utf8) {
            const auto u = static_cast<unsigned char>(c);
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
    void integer(const char* key, std::int64_t value)
    {
        name(key);
        m_out += std::to_string(value);
    }
    void real(const char* key, double value)
    {
        name(key);
        m_out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
    }
    void boolean(const char* key, bool value)
    {
        name(key);
        m_out += value ? "true" : "false";
    }

private:
    void name(const char* key)
    {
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

std::string TrackJson(const QString& path, bool success, const clsMP3time& a)
{
    std::string out;
    out.reserve(640);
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
    line.text("path", path);
    line.integer("seconds", a.seconds());
    line.boolean("success", success);
    line.close();
    return out;
}
