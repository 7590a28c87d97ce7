#pragma once

#include "displayformat.h"

// The separators of the user's locale (QLocale's default), for the display formats.
DisplaySeparators CurrentSeparators();
