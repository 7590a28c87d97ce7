#pragma once

#include <QLocale>
#include <QStringList>

// Installs the program's catalogue and Qt's own for locale on the running application, so that
// standard buttons speak the same language. Returns the catalogues that were found.
QStringList InstallTranslations(const QLocale& locale = QLocale::system());

