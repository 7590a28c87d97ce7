/*
 * Runs the analysis of one file. FileName stores the path and clears the old results. refresh
 * clears them again, reads the first bytes and the length through rawfile, and passes them to
 * mp3header::AnalyseBuffer. It then copies the decoded static texts into owned strings and calls
 * ReadComplete if it is set. The results stay in m_decoded until the next FileName or refresh
 * call.
 */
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
    return SecondsToDays(m_decoded.seconds);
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
    // This reset is needed because AnalyseBuffer requires its values to start at their reset
    // values, and a rejected candidate leaves some fields written.
    m_decoded = {};
}

bool clsMP3time::ReadHeader()
{
    std::array<std::uint8_t, kHeaderBytesRead> buffer;
    std::int64_t length = 0;
    {
        // The one open answers whether the file exists too: a name that cannot be opened fails here.
        rawfile::Handle handle;
        // A file shorter than 4096 bytes fails readExactly, so refresh returns false without
        // decoding anything.
        if (!handle.open(m_fileName) || !handle.readExactly(buffer.data(), buffer.size())
            || !handle.length(&length))
            return false;
    }
    m_fileSize = length;

    const bool success = mp3header::AnalyseBuffer(buffer.data(), buffer.size(), length, m_decoded);
    m_emphasisText.assign(m_decoded.emphasisText);
    m_channelModeText.assign(m_decoded.channelModeText);
    m_layerText.assign(m_decoded.layerText);
    m_versionText.assign(m_decoded.versionText);
    return success;
}

bool clsMP3time::refresh()
{
    ResetData();
    const bool success = ReadHeader();
    if (ReadComplete)
        ReadComplete(success);
    return success;
}
