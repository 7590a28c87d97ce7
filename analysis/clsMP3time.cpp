#include "clsMP3time.h"

#include "internal/datevalue.h"
#include "internal/mp3header.h"
#include "internal/rawfile.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::size_t kHeaderBytesRead = 4096;

} // namespace

clsMP3time::clsMP3time() = default;

double clsMP3time::ConvertSeconds(double seconds) const
{
    return SecondsToDays(seconds);
}

double clsMP3time::Time() const
{
    return SecondsToDays(m_seconds);
}

void clsMP3time::FileName(const std::string& vData)
{
    ResetData();
    m_fileName = vData;
}

void clsMP3time::ResetData()
{
    // clear() keeps the capacity, so a reused analyser allocates nothing per file.
    m_emphasisText.clear();
    m_channelModeText.clear();
    m_layerText.clear();
    m_versionText.clear();
    m_fileSize = 0;
    m_frequency = 0;
    m_bitRate = 0;
    m_frames = 0;
    m_frameSize = 0;
    m_seconds = 0;
    m_emphasis = 0;
    m_channelModeExtention = 0;
    m_channelMode = 0;
    m_layer = 0;
    m_version = 0;
    m_original = false;
    m_crcProtected = false;
    m_copyright = false;
    m_privateBit = false;
    m_padding = false;
}

bool clsMP3time::FileExists(const std::string& path)
{
    rawfile::Handle handle;
    return handle.open(path);
}

bool clsMP3time::ReadHeader()
{
    std::array<std::uint8_t, kHeaderBytesRead> buffer;
    std::int64_t length = 0;
    {
        rawfile::Handle handle;
        if (!handle.open(m_fileName) || !handle.readExactly(buffer.data(), buffer.size())
            || !handle.length(&length))
            return false;
    }
    m_fileSize = length;

    mp3header::DecodedValues values;
    const bool success = mp3header::AnalyseBuffer(buffer.data(), buffer.size(), length, values);
    m_emphasisText.assign(values.emphasisText);
    m_channelModeText.assign(values.channelModeText);
    m_layerText.assign(values.layerText);
    m_versionText.assign(values.versionText);
    m_frequency = values.frequency;
    m_bitRate = values.bitRate;
    m_frames = values.frames;
    m_frameSize = values.frameSize;
    m_seconds = values.seconds;
    m_emphasis = values.emphasis;
    m_channelModeExtention = values.channelModeExtention;
    m_channelMode = values.channelMode;
    m_layer = values.layer;
    m_version = values.version;
    m_original = values.original;
    m_crcProtected = values.crcProtected;
    m_copyright = values.copyright;
    m_privateBit = values.privateBit;
    m_padding = values.padding;
    return success;
}

bool clsMP3time::refresh()
{
    ResetData();
    bool success = false;
    if (FileExists(m_fileName))
        success = ReadHeader();
    if (ReadComplete)
        ReadComplete(success);
    return success;
}
