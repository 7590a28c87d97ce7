#pragma once

#include <QString>

class QWidget;

constexpr int CSIDL_PERSONAL = 5;

class SpecialFolders {
public:
    virtual ~SpecialFolders() = default;
    // Empty text when the folder cannot be found.
    virtual QString GetSpecialFolder(int csidl, QWidget* owner) = 0;

    static SpecialFolders& current();
    static void install(SpecialFolders* service);
};

// The folder's path, without a trailing separator; empty when unknown.
QString GetSpecialFolder(int csidl, QWidget* owner = nullptr);
