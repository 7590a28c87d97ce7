#pragma once

#include <QString>

// The help file in the program's own folder.
QString HelpFilePath();
