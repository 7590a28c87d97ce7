#pragma once

#include <QString>

#include <string>

class clsMP3time;

// One analysed file as a compact JSON object on one line (no line break): path, success and
// every analyser property under its own name, keys in the order QJsonDocument writes them.
std::string TrackJson(const QString& path, bool success, const clsMP3time& analyser);
