#pragma once

#include <QByteArray>
#include <QString>

// The registry's predefined roots that the program may read from.
enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// Value types as the registry numbers them.
enum RegistryType : quint32 { RegistryString = 1, RegistryNumber32 = 4 };

struct RegistryValue {
    quint32 type = 0;
    // The bytes read, strings in the local 8-bit encoding; at most kRegistryValueBytes of them.
    QByteArray data;
};

inline constexpr int kRegistryValueBytes = 1024;

// Read-only access to the system registry.
class Registry {
public:
    virtual ~Registry() = default;
    // False when the key cannot be opened for reading or the value cannot be read
    // (missing, or longer than kRegistryValueBytes).
    virtual bool readValue(RegistryRoot root, const QString& keyPath, const QString& valueName,
                           RegistryValue& value) = 0;

    static Registry& current();
    static void install(Registry* service);
};

// Reads one value as text. A string gives its text; a 32-bit number gives "&h" and its
// hexadecimal digits; any other type succeeds and leaves result as it was passed.
// On failure result is emptied and false is returned.
bool GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& result);

// The text "&h" and the upper-case hexadecimal digits of a little-endian number of up to four bytes.
QString RegistryNumberText(const QByteArray& bytes);
