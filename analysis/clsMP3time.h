#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "internal/mp3header.h"

// Reads the first 4096 bytes and the length of one MP3 file and decodes the first
// MPEG audio frame header found there. Never throws; refresh() reports success.
class clsMP3time final {
public:
    clsMP3time();

    bool refresh();

    const std::string& EmphasisText() const { return m_emphasisText; }
    std::uint8_t Emphasis() const { return m_decoded.emphasis; }
    bool Original() const { return m_decoded.original; }
    bool CRCProtected() const { return m_decoded.crcProtected; }
    bool Copyright() const { return m_decoded.copyright; }
    std::uint8_t ChannelModeExtention() const { return m_decoded.channelModeExtention; }
    const std::string& ChannelModeText() const { return m_channelModeText; }
    std::uint8_t ChannelMode() const { return m_decoded.channelMode; }
    bool PrivateBit() const { return m_decoded.privateBit; }
    bool Padding() const { return m_decoded.padding; }
    const std::string& LayerText() const { return m_layerText; }
    std::uint8_t Layer() const { return m_decoded.layer; }
    const std::string& VersionText() const { return m_versionText; }
    std::uint8_t Version() const { return m_decoded.version; }
    std::int32_t Frequency() const { return m_decoded.frequency; }
    std::int32_t BitRate() const { return m_decoded.bitRate; }
    std::int32_t Frames() const { return m_decoded.frames; }
    std::int32_t FrameSize() const { return m_decoded.frameSize; }
    double ConvertSeconds(double seconds) const;
    double Time() const;
    std::int32_t seconds() const { return m_decoded.seconds; }
    // 64-bit so that files over 2 GiB report their true length.
    std::int64_t FileSize() const { return m_fileSize; }
    const std::string& FileName() const { return m_fileName; }
    void FileName(const std::string& vData);

    // Raised once at the end of every refresh with refresh's result.
    std::function<void(bool success)> ReadComplete;

private:
    void ResetData();
    // Reads, searches and decodes; returns the success rule of refresh.
    bool ReadHeader();

    std::string m_fileName;
    std::string m_emphasisText;
    std::string m_channelModeText;
    std::string m_layerText;
    std::string m_versionText;
    std::int64_t m_fileSize = 0;
    // The decoded header values; the texts above are copies of its static texts.
    mp3header::DecodedValues m_decoded;
};
