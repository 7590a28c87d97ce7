#pragma once

#include "exportoptions.h"

// The choices of the last export, kept for the next one in the program's settings ("export/"
// keys). What is missing or damaged there gives the usual default.

// Everything but the playlist's name, which each playlist brings; how lines name the tracks is
// kept from the last export without copies.
ExportOptions LoadExportOptions();
void SaveExportOptions(const ExportOptions& options);
