/*
 * Reads the default locale's group and decimal separators, and takes the time separator from the
 * character right after the hours in the locale's long time format.
 */
#include "localeseparators.h"

#include <QLocale>
#include <QRegularExpression>

DisplaySeparators CurrentSeparators()
{
    const QLocale locale;
    DisplaySeparators sep;
    sep.group = locale.groupSeparator().toStdString();
    sep.decimal = locale.decimalPoint().toStdString();
    // The time separator is whatever follows the hours in the locale's time format.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression hourLetter(QStringLiteral("[hH]"));
    const qsizetype hours = format.indexOf(hourLetter);
    if (hours >= 0) {
        qsizetype i = hours;
        while (i < format.size() && (format.at(i) == u'h' || format.at(i) == u'H'))
            ++i;
        // For "HH:mm:ss" the run "HH" ends at ':', which becomes the separator; a letter or a
        // quote there leaves sep.time unchanged.
        if (i < format.size() && !format.at(i).isLetter() && format.at(i) != u'\'')
            sep.time = QString(format.at(i)).toStdString();
    }
    return sep;
}
