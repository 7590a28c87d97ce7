#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Reads the first 4096 bytes and the length of one MP3 file and decodes the first
// MPEG audio frame header found there. Never throws; refresh() reports success.
class clsMP3time final {
public:
    clsMP3time();

    bool refresh();

    const std::string& EmphasisText() const { return m_emphasisText; }
    std::uint8_t Emphasis() const { return m_emphasis; }
    bool Original() const { return m_original; }
    bool CRCProtected() const { return m_crcProtected; }
    bool Copyright() const { return m_copyright; }
    std::uint8_t ChannelModeExtention() const { return m_channelModeExtention; }
    const std::string& ChannelModeText() const { return m_channelModeText; }
    std::uint8_t ChannelMode() const { return m_channelMode; }
    bool PrivateBit() const { return m_privateBit; }
    bool Padding() const { return m_padding; }
    const std::string& LayerText() const { return m_layerText; }
    std::uint8_t Layer() const { return m_layer; }
    const std::string& VersionText() const { return m_versionText; }
    std::uint8_t Version() const { return m_version; }
    std::int32_t Frequency() const { return m_frequency; }
    std::int32_t BitRate() const { return m_bitRate; }
    std::int32_t Frames() const { return m_frames; }
    std::int32_t FrameSize() const { return m_frameSize; }
    double ConvertSeconds(double seconds) const;
    double Time() const;
    std::int32_t seconds() const { return m_seconds; }
    // 64-bit so that files over 2 GiB report their true length.
    std::int64_t FileSize() const { return m_fileSize; }
    const std::string& FileName() const { return m_fileName; }
    void FileName(const std::string& vData);

    // Raised once at the end of every refresh with refresh's result.
    std::function<void(bool success)> ReadComplete;

private:
    void ResetData();
    static bool FileExists(const std::string& path);
    // Reads, searches and decodes; returns the success rule of refresh.
    bool ReadHeader();

    std::string m_fileName;
    std::string m_emphasisText;
    std::string m_channelModeText;
    std::string m_layerText;
    std::string m_versionText;
    std::int64_t m_fileSize = 0;
    std::int32_t m_frequency = 0;
    std::int32_t m_bitRate = 0;
    std::int32_t m_frames = 0;
    std::int32_t m_frameSize = 0;
    std::int32_t m_seconds = 0;
    std::uint8_t m_emphasis = 0;
    std::uint8_t m_channelModeExtention = 0;
    std::uint8_t m_channelMode = 0;
    std::uint8_t m_layer = 0;
    std::uint8_t m_version = 0;
    bool m_original = false;
    bool m_crcProtected = false;
    bool m_copyright = false;
    bool m_privateBit = false;
    bool m_padding = false;
};
