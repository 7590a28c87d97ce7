/*
 * Reads registry values through a replaceable Registry service. The real one uses the Windows
 * registry, and elsewhere it reports every value missing. GetKeyValue turns the raw bytes into
 * text by the value's type, using RegistryNumberText for 32-bit numbers.
 */
#include "registry.h"

#include "servicehook.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

#ifdef Q_OS_WIN

HKEY RootKey(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentUser: return HKEY_CURRENT_USER;
    case RegistryRoot::Users: return HKEY_USERS;
    // LocalMachine, and any value outside the enum, falls through to HKEY_LOCAL_MACHINE.
    case RegistryRoot::LocalMachine: break;
    }
    return HKEY_LOCAL_MACHINE;
}

class RealRegistry final : public Registry {
public:
    bool readValue(RegistryRoot root, const QString& keyPath, const QString& valueName,
                   RegistryValue& value) override
    {
        HKEY key = nullptr;
        // The key path and value name go to the ANSI calls in the local 8-bit encoding.
        if (RegOpenKeyExA(RootKey(root), keyPath.toLocal8Bit().constData(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        QByteArray buffer(kRegistryValueBytes, '\0');
        DWORD type = 0;
        DWORD size = static_cast<DWORD>(buffer.size());
        // A value longer than the buffer fails with ERROR_MORE_DATA.
        const LONG status = RegQueryValueExA(key, valueName.toLocal8Bit().constData(), nullptr, &type,
                                             reinterpret_cast<LPBYTE>(buffer.data()), &size);
        // The key is closed before the status is checked, so it is closed on failure as well.
        RegCloseKey(key);
        if (status != ERROR_SUCCESS)
            return false;
        // size comes back as the number of bytes written, so the buffer is cut down to the value.
        buffer.truncate(static_cast<qsizetype>(size));
        value.type = type;
        value.data = buffer;
        return true;
    }
};

#else

// No registry here: every value is missing.
class RealRegistry final : public Registry {
public:
    bool readValue(RegistryRoot, const QString&, const QString&, RegistryValue&) override { return false; }
};

#endif

using Hook = ServiceHook<Registry, RealRegistry>;

} // namespace

Registry& Registry::current() { return Hook::current(); }
void Registry::install(Registry* service) { Hook::install(service); }

QString RegistryNumberText(const QByteArray& bytes)
{
    quint32 number = 0;
    for (qsizetype i = 0; i < bytes.size() && i < 4; ++i)
        number |= quint32(quint8(bytes[i])) << (8 * i);
    return QStringLiteral("&h") + QString::number(number, 16).toUpper();
}

bool GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& result)
{
    RegistryValue value;
    if (!Registry::current().readValue(root, keyPath, valueName, value)) {
        result.clear();
        return false;
    }
    // Strings are stored with their terminating NUL; it is not part of the text.
    QByteArray bytes = value.data;
    // Only one NUL is removed. For a number this can drop its top zero byte, which
    // RegistryNumberText reads as zero anyway.
    if (!bytes.isEmpty() && bytes.back() == '\0')
        bytes.chop(1);
    switch (value.type) {
    case RegistryString:
        result = QString::fromLocal8Bit(bytes);
        break;
    case RegistryNumber32:
        result = RegistryNumberText(bytes);
        break;
    default:
        // Other types leave the caller's text.
        break;
    }
    return true;
}
