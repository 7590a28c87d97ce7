#pragma once

class QWidget;

// SIGTERM and SIGINT, as a session's end sends them, close window as its close box would, so
// that it asks about unsaved work and keeps its settings.
void CloseOnTerminationSignals(QWidget* window);
