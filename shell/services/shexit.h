#pragma once

#include <QString>

class QWidget;

// Opens a file or a web address with the application the desktop associates with it.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual void open(QWidget* owner, const QString& target) = 0;
    // Whether the desktop has a program for this file's type, so that open shows something.
    virtual bool canOpen(const QString& file) = 0;

    static ShellOpener& current();
    static void install(ShellOpener* service);
};

// Fire and forget: a target nothing can open gives no message.
void ShellExecuteOpen(QWidget* owner, const QString& target);

bool ShellCanOpen(const QString& file);
