/*
 * Test doubles for the Registry and ProgramStarter services, each installing itself on
 * construction and installing null on destruction, so it serves only within its scope.
 * FakeRegistry answers reads from values filled by set and records every key asked for;
 * FakeProgramStarter records each program and returns succeeds.
 */
#pragma once

#include "registry.h"
#include "sysinfo.h"

#include <QHash>
#include <QStringList>

// Test doubles for the About box's services, installed for the lifetime of the object.

class FakeRegistry final : public Registry {
public:
    FakeRegistry() { install(this); }
    ~FakeRegistry() override { install(nullptr); }

    void set(RegistryRoot root, const QString& keyPath, const QString& valueName, quint32 type, QByteArray data)
    {
        values.insert(id(root, keyPath, valueName), RegistryValue{type, std::move(data)});
    }
    bool readValue(RegistryRoot root, const QString& keyPath, const QString& valueName,
                   RegistryValue& value) override
    {
        const QString key = id(root, keyPath, valueName);
        asked << key;
        const auto found = values.constFind(key);
        // An unknown value returns false and leaves value untouched, though the key is still
        // recorded in asked.
        if (found == values.constEnd())
            return false;
        value = *found;
        return true;
    }
    static QString id(RegistryRoot root, const QString& keyPath, const QString& valueName)
    {
        // Example: root 1, key "Software", value "Ver" gives "1|Software|Ver".
        return QString::number(int(root)) + QLatin1Char('|') + keyPath + QLatin1Char('|') + valueName;
    }

    QHash<QString, RegistryValue> values;
    QStringList asked;
};

class FakeProgramStarter final : public ProgramStarter {
public:
    FakeProgramStarter() { install(this); }
    ~FakeProgramStarter() override { install(nullptr); }
    bool start(const QString& program) override
    {
        started << program;
        return succeeds;
    }
    QStringList started;
    bool succeeds = true;
};
