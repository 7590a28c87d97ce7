#pragma once

#include <QCoreApplication>

// Lets pending window messages run, so labels repaint and the user can go on working.
inline void DoEvents() { QCoreApplication::processEvents(); }
