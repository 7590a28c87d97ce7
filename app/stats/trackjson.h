#pragma once

#include <string>

class clsMP3time;

// Appends one analysed file as a compact JSON object and a line break: the path's display
// text, success and every analyser property under its own name, keys in the order
// QJsonDocument writes them.
void AppendTrackJson(std::string& out, const std::string& path, bool success, const clsMP3time& analyser);
