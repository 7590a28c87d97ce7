/*
 * Checks the text the display formatters produce from totals of seconds, byte counts, plain values
 * and fractions of a day, under default separators and under locale-like ones. Each _data slot
 * fills rows of input, separators and expected std::string, and the matching slot fetches each row
 * and compares one formatter's output with it. The two helpers build the non-default separator
 * sets that the rows share.
 */
#include "displayformat.h"

#include <QTest>

// QTest columns and QFETCH can hold these types only once they are registered as metatypes.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(DisplaySeparators)

namespace {

// Group and decimal are swapped against the default rows, which show a comma for grouping and a
// dot for decimals, so a row proves both come from the struct.
DisplaySeparators German()
{
    DisplaySeparators sep;
    sep.group = ".";
    sep.decimal = ",";
    sep.time = ":";
    return sep;
}

// Multi-byte separators as some locales have them (narrow no-break space, a dot for time).
DisplaySeparators Unusual()
{
    DisplaySeparators sep;
    sep.group = "\u202F";
    sep.decimal = ",";
    sep.time = ".";
    return sep;
}

} // namespace

class TestDisplayFormat final : public QObject {
    Q_OBJECT

private slots:
    void totalTime_data();
    void totalTime();
    void totalSize_data();
    void totalSize();
    void grouped_data();
    void grouped();
    void timeOfDay_data();
    void timeOfDay();
};

// Results read as days:hours:minutes:seconds, and only the days field is unpadded: 3725 s is 1 h 2
// min 5 s, giving "0:01:02:05", and 90061 s is 86400 + 3600 + 60 + 1, giving "1:01:01:01".
void TestDisplayFormat::totalTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<DisplaySeparators>("sep");
    QTest::addColumn<std::string>("text");

    const DisplaySeparators en;
    QTest::newRow("0") << 0.0 << en << std::string("0:00:00:00");
    QTest::newRow("3725") << 3725.0 << en << std::string("0:01:02:05");
    QTest::newRow("90061") << 90061.0 << en << std::string("1:01:01:01");
    QTest::newRow("864000") << 864000.0 << en << std::string("10:00:00:00");
    QTest::newRow("one day") << 86400.0 << en << std::string("1:00:00:00");
    QTest::newRow("3:05") << 185.0 << en << std::string("0:00:03:05");
    QTest::newRow("just under a day") << 86399.0 << en << std::string("0:23:59:59");
    // The days field widens instead of wrapping: 1000 days and 59 s give "1000:00:00:59".
    QTest::newRow("1000 days") << 86400000.0 + 59.0 << en << std::string("1000:00:00:59");
    QTest::newRow("time separator everywhere") << 90061.0 << Unusual() << std::string("1.01.01.01");
}

void TestDisplayFormat::totalTime()
{
    QFETCH(double, seconds);
    QFETCH(DisplaySeparators, sep);
    QFETCH(std::string, text);
    QCOMPARE(FormatTotalTime(seconds, sep), text);
}

// Bytes are shown in units of 1048576 with at most two decimals, trailing zeros dropped and the
// decimal separator kept: 131072 is 0.125, rounding up to "0.13"; 524288 gives "0.5"; exactly
// 1048576 gives "1.".
void TestDisplayFormat::totalSize_data()
{
    QTest::addColumn<double>("bytes");
    QTest::addColumn<DisplaySeparators>("sep");
    QTest::addColumn<std::string>("text");

    const DisplaySeparators en;
    QTest::newRow("0") << 0.0 << en << std::string("0. MB");
    QTest::newRow("131072") << 131072.0 << en << std::string("0.13 MB");
    QTest::newRow("524288") << 524288.0 << en << std::string("0.5 MB");
    QTest::newRow("1048576") << 1048576.0 << en << std::string("1. MB");
    QTest::newRow("5000000") << 5000000.0 << en << std::string("4.77 MB");
    QTest::newRow("1234567890") << 1234567890.0 << en << std::string("1,177.38 MB");
    QTest::newRow("1073741824") << 1073741824.0 << en << std::string("1,024. MB");
    QTest::newRow("3145728") << 3145728.0 << en << std::string("3. MB");
    // 2097151 / 1048576 is about 1.999999, so the rounding carries into the whole part and no
    // fraction digits remain.
    QTest::newRow("2097151 rounds up") << 2097151.0 << en << std::string("2. MB");
    // 1100000 / 1048576 is about 1.049, which rounds to 1.05, so the zero in the tenths must be
    // kept.
    QTest::newRow("leading zero in hundredths") << 1100000.0 << en << std::string("1.05 MB");
    QTest::newRow("a byte below a half") << 131071.0 << en << std::string("0.12 MB");
    QTest::newRow("12 digits") << 1048576.0 * 123456789012.0 << en << std::string("123,456,789,012. MB");
    QTest::newRow("German") << 1234567890.0 << German() << std::string("1.177,38 MB");
    QTest::newRow("multi-byte group") << 1073741824.0 << Unusual() << std::string("1\u202F024, MB");
}

void TestDisplayFormat::totalSize()
{
    QFETCH(double, bytes);
    QFETCH(DisplaySeparators, sep);
    QFETCH(std::string, text);
    QCOMPARE(FormatTotalSize(bytes, sep), text);
}

// Values are rounded to a whole number, halves away from zero, then grouped in threes: 4000000 /
// 1024 is 3906.25, giving "3,906".
void TestDisplayFormat::grouped_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<DisplaySeparators>("sep");
    QTest::addColumn<std::string>("text");

    const DisplaySeparators en;
    QTest::newRow("3906.25") << 4000000.0 / 1024 << en << std::string("3,906");
    QTest::newRow("5.5 away from zero") << 5632.0 / 1024 << en << std::string("6");
    QTest::newRow("2.5 away from zero") << 2.5 << en << std::string("3");
    QTest::newRow("zero") << 0.0 << en << std::string("0");
    QTest::newRow("below a half") << 0.49 << en << std::string("0");
    QTest::newRow("999") << 999.0 << en << std::string("999");
    QTest::newRow("1000") << 1000.0 << en << std::string("1,000");
    QTest::newRow("2e9 bytes in KB") << 2000000000.0 / 1024 << en << std::string("1,953,125");
    QTest::newRow("past the pattern") << 1234567890123456.0 << en << std::string("1,234,567,890,123,456");
    QTest::newRow("German") << 1953125.0 << German() << std::string("1.953.125");
}

void TestDisplayFormat::grouped()
{
    QFETCH(double, value);
    QFETCH(DisplaySeparators, sep);
    QFETCH(std::string, text);
    QCOMPARE(FormatGrouped(value, sep), text);
}

// Only the fraction of a day is shown, as zero-padded hours, minutes and seconds: 0.25 gives
// "06:00:00".
void TestDisplayFormat::timeOfDay_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<DisplaySeparators>("sep");
    QTest::addColumn<std::string>("text");

    // Date/time values as the analyser makes them from whole seconds.
    const auto fromSeconds = [](double s) { return s * 1.15740740740741E-05; };
    const DisplaySeparators en;
    QTest::newRow("0") << 0.0 << en << std::string("00:00:00");
    QTest::newRow("0.25") << 0.25 << en << std::string("06:00:00");
    QTest::newRow("249 s") << fromSeconds(249) << en << std::string("00:04:09");
    QTest::newRow("3661 s") << fromSeconds(3661) << en << std::string("01:01:01");
    QTest::newRow("86400 s wraps") << 1.0000000000000022 << en << std::string("00:00:00");
    QTest::newRow("90061 s wraps") << fromSeconds(90061) << en << std::string("01:01:01");
    QTest::newRow("86399 s") << fromSeconds(86399) << en << std::string("23:59:59");
    // 315360000 s is 3650 × 86400, a whole number of days, so only 45296 s remain, which is 12 h
    // 34 min 56 s.
    QTest::newRow("ten years") << fromSeconds(315360000 + 45296) << en << std::string("12:34:56");
    QTest::newRow("locale separator") << fromSeconds(3661) << Unusual() << std::string("01.01.01");
}

void TestDisplayFormat::timeOfDay()
{
    QFETCH(double, days);
    QFETCH(DisplaySeparators, sep);
    QFETCH(std::string, text);
    QCOMPARE(FormatTimeOfDay(days, sep), text);
}

QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_displayformat.moc"
