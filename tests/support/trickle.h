#pragma once

#include <QByteArray>
#include <QIODevice>

#include <cstring>

// Hands out at most step bytes per read, so lines, CR LF pairs and UTF-16 characters fall
// across reads as they do when a file arrives in pieces.
class Trickle final : public QIODevice {
public:
    Trickle(QByteArray data, qint64 step) : m_data(std::move(data)), m_step(step)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* out, qint64 maxSize) override
    {
        const qint64 n = qMin(qMin(maxSize, m_step), qint64(m_data.size()) - m_at);
        std::memcpy(out, m_data.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_step;
    qint64 m_at = 0;
};
