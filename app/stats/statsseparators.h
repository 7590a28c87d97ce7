#pragma once

#include "displayformat.h"

// Group, decimal and time separators of the user's locale (QLocale's default).
DisplaySeparators LocaleSeparators();
