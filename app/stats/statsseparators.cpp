#include "statsseparators.h"

#include <QLocale>

DisplaySeparators LocaleSeparators()
{
    const QLocale locale;
    DisplaySeparators sep;
    sep.group = locale.groupSeparator().toStdString();
    sep.decimal = locale.decimalPoint().toStdString();
    // The time separator is the first non-letter after the hours of the long time format.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    qsizetype i = 0;
    while (i < format.size() && format.at(i) != u'h' && format.at(i) != u'H')
        ++i;
    while (i < format.size() && (format.at(i) == u'h' || format.at(i) == u'H'))
        ++i;
    sep.time = ":";
    for (; i < format.size(); ++i) {
        if (!format.at(i).isLetter()) {
            sep.time = QString(format.at(i)).toStdString();
            break;
        }
    }
    return sep;
}
