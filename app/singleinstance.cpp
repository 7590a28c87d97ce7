/*
 * Keeps one program running per lists folder. A later start encodes its working folder and
 * arguments into a length-prefixed QDataStream message and sends it over a local socket named from
 * a hash of the lists folder. It then waits for a one-byte answer. The running program's
 * InstanceServer lets each connection's data pile up until one whole message is there, decodes it,
 * answers, and emits handedOver on a later turn of the event loop.
 */
#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

namespace {

// The one byte the server sends once a request decoded; the sender counts the handover as done
// only when it reads exactly this byte.
constexpr char kAnswer = 'k';
constexpr quint32 kMagic = 0x44564f31;   // "DVO1"
// A request is a few paths; anything larger is no request of ours.
constexpr qint64 kMaxMessage = 16 * 1024 * 1024;

QByteArray Bytes(const std::string& text)
{
    // The bytes are copied unchanged, so paths that are not valid text in any encoding still
    // travel intact.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString InstanceName(const QString& listsFolder)
{
    // The runtime folder is the user's own; QStandardPaths makes one with safe permissions when unset.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // cleanPath makes "/a/b/" and "/a/b" give the same name, and 16 hex characters keep 64 bits of
    // the SHA-256 digest.
    const QByteArray digest =
        QCryptographicHash::hash(QDir::cleanPath(listsFolder).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return folder + QStringLiteral("/duvorode-") + QString::fromLatin1(digest);
}

QByteArray EncodeHandOver(const HandedOver& request)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // Fixed so that both programs serialise alike whatever the library's default stream version
    // is.
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << Bytes(request.workingDir) << static_cast<quint32>(request.arguments.size());
    for (const std::string& argument : request.arguments)
        out << Bytes(argument);
    QByteArray message;
    QDataStream framed(&message, QIODevice::WriteOnly);
    // The four-byte prefix counts only the body: a 40-byte body makes a 44-byte message.
    framed << static_cast<quint32>(body.size());
    return message + body;
}

bool DecodeHandOver(const QByteArray& message, HandedOver* request)
{
    QDataStream in(message);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 size = 0;
    quint32 magic = 0;
    quint32 count = 0;
    QByteArray dir;
    in >> size >> magic >> dir >> count;
    // The prefix must match the bytes actually present, so a truncated or padded message is
    // refused.
    if (in.status() != QDataStream::Ok || magic != kMagic
        || qsizetype(size) != message.size() - qsizetype(sizeof(quint32)))
        return false;
    HandedOver read;
    read.workingDir = dir.toStdString();
    // Each argument takes at least its four-byte length, so a count larger than the data stops at
    // the first failed read.
    for (quint32 i = 0; i < count; ++i) {
        QByteArray argument;
        in >> argument;
        if (in.status() != QDataStream::Ok)
            return false;
        read.arguments.push_back(argument.toStdString());
    }
    if (!in.atEnd())
        return false;
    *request = std::move(read);
    return true;
}

bool HandOverToRunning(const QString& name, const HandedOver& request, int timeoutMs)
{
    // Before any window exists: a short wait here delays only this start.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
        return false;
    socket.write(EncodeHandOver(request));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return socket.read(1) == QByteArray(1, kAnswer);
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::takeConnection);
}

bool InstanceServer::listen(const QString& name)
{
    if (m_server->listen(name))
        return true;
    // Only reached when no program answered on name: what is left there is a dead socket.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void InstanceServer::takeConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Pending sockets are children of the server and are freed once their peer disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > kMaxMessage) {
                socket->abort();
                return;
            }
            // peek leaves the bytes queued, so a message that arrives in pieces is looked at again
            // on each readyRead until it is whole.
            const QByteArray pending = socket->peek(socket->bytesAvailable());
            if (pending.size() < qsizetype(sizeof(quint32)))
                return;
            QDataStream sizeIn(pending);
            quint32 size = 0;
            sizeIn >> size;
            // A size prefix above the limit is refused at once rather than waiting for data that
            // would never be accepted.
            if (size > kMaxMessage) {
                socket->abort();
                return;
            }
            // A prefix of 40 waits for 44 bytes in all.
            if (pending.size() < qsizetype(sizeof(quint32) + size))
                return;
            HandedOver request;
            const bool whole = DecodeHandOver(socket->read(qsizetype(sizeof(quint32) + size)), &request);
            if (!whole) {
                socket->abort();
                return;
            }
            socket->write(QByteArray(1, kAnswer));
            socket->flush();
            socket->disconnectFromServer();
            // Whatever the request opens (a message box, say) runs once this socket is done.
            QMetaObject::invokeMethod(this, [this, request] { emit handedOver(request); }, Qt::QueuedConnection);
        });
    }
}
