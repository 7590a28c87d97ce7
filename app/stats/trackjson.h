#pragma once

#include <QJsonObject>
#include <QString>

class clsMP3time;

// One analysed file as JSON: path, success and every analyser property under its own name.
QJsonObject TrackJson(const QString& path, bool success, const clsMP3time& analyser);
