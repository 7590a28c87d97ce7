#pragma once

#include <QString>

// Folder, one separator, name; no second separator when the folder already ends in one (a root).
QString JoinPath(const QString& folder, const QString& name);
