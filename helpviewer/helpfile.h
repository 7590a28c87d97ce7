#pragma once

#include <QByteArray>
#include <QString>

// The help file in the program's own folder.
QString HelpFilePath();

// The SHA-256 digest of the help file compiled with the program; empty when none was compiled.
QByteArray HelpFileDigest();
