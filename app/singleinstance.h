#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

class QLocalServer;

// One program per lists folder and user: a second start hands its arguments to the first.

// The server name for the lists folder: a socket in the user's own runtime folder.
QString InstanceName(const QString& listsFolder);

// What a start asks of the running program: its working folder and its arguments, as bytes.
struct HandedOver {
    std::string workingDir;
    std::vector<std::string> arguments;
};
QByteArray EncodeHandOver(const HandedOver& request);
// False for a message that is not one whole request.
bool DecodeHandOver(const QByteArray& message, HandedOver* request);

// Gives the request to the program listening under name. False when none answers within
// timeoutMs, so that this start goes on as the first.
bool HandOverToRunning(const QString& name, const HandedOver& request, int timeoutMs = 1000);

// The first program's side: listens under name and reports every request handed over.
class InstanceServer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstanceServer)
public:
    explicit InstanceServer(QObject* parent = nullptr);
    // Takes over a name no program answers on any more (left by one that crashed).
    bool listen(const QString& name);

signals:
    void handedOver(const HandedOver& request);

private:
    void takeConnection();

    QLocalServer* m_server;
};
