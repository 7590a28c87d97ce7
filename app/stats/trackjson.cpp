#include "trackjson.h"

#include "clsMP3time.h"

namespace {

QString Text(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

QJsonObject TrackJson(const QString& path, bool success, const clsMP3time& a)
{
    return QJsonObject{
        {QStringLiteral("path"), path},
        {QStringLiteral("success"), success},
        {QStringLiteral("FileName"), Text(a.FileName())},
        {QStringLiteral("EmphasisText"), Text(a.EmphasisText())},
        {QStringLiteral("Emphasis"), a.Emphasis()},
        {QStringLiteral("Original"), a.Original()},
        {QStringLiteral("CRCProtected"), a.CRCProtected()},
        {QStringLiteral("Copyright"), a.Copyright()},
        {QStringLiteral("ChannelModeExtention"), a.ChannelModeExtention()},
        {QStringLiteral("ChannelModeText"), Text(a.ChannelModeText())},
        {QStringLiteral("ChannelMode"), a.ChannelMode()},
        {QStringLiteral("PrivateBit"), a.PrivateBit()},
        {QStringLiteral("Padding"), a.Padding()},
        {QStringLiteral("LayerText"), Text(a.LayerText())},
        {QStringLiteral("Layer"), a.Layer()},
        {QStringLiteral("VersionText"), Text(a.VersionText())},
        {QStringLiteral("Version"), a.Version()},
        {QStringLiteral("Frequency"), a.Frequency()},
        {QStringLiteral("BitRate"), a.BitRate()},
        {QStringLiteral("Frames"), a.Frames()},
        {QStringLiteral("FrameSize"), a.FrameSize()},
        {QStringLiteral("Time"), a.Time()},
        {QStringLiteral("seconds"), a.seconds()},
        {QStringLiteral("FileSize"), static_cast<qint64>(a.FileSize())},
    };
}
