#pragma once

#include <QCursor>

// Cursor 101: the pointing hand shown over image buttons, hot spot at the fingertip (6, 0).
const QCursor& HandCursor();
