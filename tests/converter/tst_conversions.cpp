// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/Conversions.h"
#include "converter/Currency.h"

#include <QtTest>

#include <cmath>
#include <limits>

using converter::Currency;

namespace {

enum class Direction
{
    EurosToFrancs,
    FrancsToEuros
};

// Doubles compared to the last bit (QCOMPARE on doubles is fuzzy).
QByteArray exact(double value)
{
    // Seventeen significant digits tell any two different finite doubles apart, so equal texts
    // mean equal values. QCOMPARE would take 525898626537604.3 and 525898626537604.4 for the same
    // number.
    return QByteArray::number(value, 'g', 17);
}

// Lets one table hold rows for both directions. The result depends on the default locale, so a
// test sets that locale before calling.
QString convert(Direction direction, const QString &input)
{
    return direction == Direction::EurosToFrancs ? converter::francsTextFromEuros(input)
                                                 : converter::eurosTextFromFrancs(input);
}

} // namespace

// Lets QVariant carry the enum, which addColumn and QFETCH need. The macro has to stand outside
// any namespace, so it comes after the anonymous one is closed.
Q_DECLARE_METATYPE(Direction)

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row. examples() ends with the French locale set, and this keeps it from
    // reaching the next test.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void examples_data();
    void examples();
    void centBoundaries_data();
    void centBoundaries();
    void rangeLimits_data();
    void rangeLimits();

    void currencyFromDouble_data();
    void currencyFromDouble();
    void currencyProductAndDouble();
};

// Each input is given with its result under the English and the French locale. Amounts in francs
// below one have no leading zero (.98), whereas amounts in euros keep it (0.15).
void TestConversions::examples_data()
{
    // clang-format off
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");

    const auto e = Direction::EurosToFrancs;
    const auto f = Direction::FrancsToEuros;
    QTest::newRow("1 euro") << e << "1" << "6.56" << "6,56";
    QTest::newRow("0.15 euro, no leading zero") << e << "0.15" << ".98" << ",98";
    QTest::newRow("1000 euros") << e << "1000" << "6559.57" << "6559,57";
    QTest::newRow("-1 euro") << e << "-1" << "-6.56" << "-6,56";
    // A comma ends the number where the locale writes a full stop, and is the
    // decimal separator where it writes a comma; so are the French digit groups.
    QTest::newRow("euros, comma") << e << "12,50" << "78.71" << "81,99";
    // An ordinary blank is dropped in both locales. English then stops at the comma and converts
    // 1234, giving 8094.51; French reads 1234.56, giving 8098.18.
    QTest::newRow("euros, comma and blank group") << e << "1 234,56" << "8094.51" << "8098,18";
    // Unlike the ordinary blank, this space ends the number in English, which leaves 1 euro, or
    // 6.56 francs. French takes it as a digit group and reads 1234.56.
    QTest::newRow("euros, narrow no-break space group") << e << "1\u202F234,56" << "6.56" << "8098,18";
    QTest::newRow("euros, no-break space group") << e << "1\u00A0234,56" << "6.56" << "8098,18";
    // The sign survives the cut at the comma: English converts -4 into -26.24, French -4.5 into
    // -29.52.
    QTest::newRow("euros, negative with comma") << e << "-4,5" << "-26.24" << "-29,52";
    QTest::newRow("euros, blank between digits") << e << "1 000" << "6559.57" << "6559,57";
    // The blanks go first, leaving 12.5. French accepts the full stop as a decimal separator too,
    // so both locales give 81.99.
    QTest::newRow("euros, blanks anywhere") << e << " 1 2 . 5 " << "81.99" << "81,99";
    QTest::newRow("euros, exponent") << e << "1e3" << "6559.57" << "6559,57";
    // Text without a leading number counts as zero and is not reported as an error; the empty
    // input below behaves alike.
    QTest::newRow("euros, letters only") << e << "abc" << ".00" << ",00";
    QTest::newRow("euros, empty") << e << "" << ".00" << ",00";
    QTest::newRow("euros, letters after the number") << e << "2 EUR" << "13.12" << "13,12";

    QTest::newRow("6.55957 francs") << f << "6.55957" << "1.00" << "1,00";
    QTest::newRow("100 francs") << f << "100" << "15.24" << "15,24";
    QTest::newRow("1000 francs") << f << "1000" << "152.45" << "152,45";
    QTest::newRow("-1 franc") << f << "-1" << "-0.15" << "-0,15";
    QTest::newRow("francs, comma") << f << "12,50" << "1.83" << "1,91";
    // English reads 1 franc, hence 0.15; French reads 1234.56 francs, hence 188.21.
    QTest::newRow("francs, comma and group") << f << "1\u202F234,56" << "0.15" << "188,21";
    QTest::newRow("francs, blank between digits") << f << "1 000" << "152.45" << "152,45";
    QTest::newRow("francs, letters only") << f << "abc" << "0.00" << "0,00";
    QTest::newRow("francs, empty") << f << "" << "0.00" << "0,00";
    // clang-format on
}

void TestConversions::examples()
{
    QFETCH(Direction, direction);
    QFETCH(QString, input);
    QFETCH(QString, english);
    QFETCH(QString, french);

    // The same input is converted twice, so that a difference between the two results can come
    // only from the default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(convert(direction, input), english);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(convert(direction, input), french);
}

// Worked by hand. Francs to euros: x / 655.957 × 10000 is the amount in euro
// cents, rounded once with ties to even. Euros to francs: 655.957 x × 10000 in
// ten-thousandths of a centime, rounded once, then shown to the centime with
// the half going up.
void TestConversions::centBoundaries_data()
{
    // clang-format off
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const auto e = Direction::EurosToFrancs;
    const auto f = Direction::FrancsToEuros;
    // 0.16398925 / 655.957 is 0.00025, hence 2.5 cents, and the tie goes to the even 2. The next
    // row's 7.5 goes to 8, which rounding ties down would not give.
    QTest::newRow("2.5 cents exactly, to the even cent") << f << "0.16398925" << "0.02";
    QTest::newRow("7.5 cents exactly, to the even cent") << f << "0.49196775" << "0.08";
    QTest::newRow("-2.5 cents exactly") << f << "-0.16398925" << "-0.02";
    QTest::newRow("2.4999962 cents") << f << "0.163989" << "0.02";
    // Just above the tie, so it goes up to 3 cents; the row before lies just below and stays at 2.
    // Rounding to an intermediate precision first could turn either into a tie.
    QTest::newRow("2.5000008 cents") << f << "0.1639893" << "0.03";
    // Two roundings follow each other here: 0.49997 centime is 4999.7 ten-thousandths, kept as
    // 5000, and that exact half then goes up to .01. A single rounding to the centime would give
    // .00.
    QTest::newRow("0.49997 centime, rounds to 0.5000") << e << "0.0007622" << ".01";
    // 0.49990 centime is kept as 4999 ten-thousandths, below the half, so it shows as .00.
    QTest::newRow("0.49990 centime") << e << "0.0007621" << ".00";
    QTest::newRow("98.3935499... centimes") << e << "0.15" << ".98";
    // clang-format on
}

void TestConversions::centBoundaries()
{
    QFETCH(Direction, direction);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(convert(direction, input), expected);
}

// 655.957 × 1.406e12 = 9.22275542e14 centimes, just inside the ±9.2234e14 of the
// currency type; 1.407e12 euros is past it. 5.903613e15 francs / 655.957 = 9e12
// hundreds of euros, whose ×100 (9e18 ten-thousandths) still fits; 6.55957e15
// francs gives 1e13 hundreds, inside the range, but ×100 is not.
void TestConversions::rangeLimits_data()
{
    // clang-format off
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const auto e = Direction::EurosToFrancs;
    const auto f = Direction::FrancsToEuros;
    QTest::newRow("largest euros") << e << "1406000000000" << "9222755420000.00";
    QTest::newRow("largest negative euros") << e << "-1406000000000" << "-9222755420000.00";
    // 655.957 × 1.407e12 is about 9.2293e14, past the limit, and the answer is a text instead of a
    // wrapped number.
    QTest::newRow("euros past the range") << e << "1407000000000" << "hors limites";
    QTest::newRow("negative euros past the range") << e << "-1407000000000" << "hors limites";
    QTest::newRow("largest francs") << f << "5903613000000000" << "900000000000000.00";
    QTest::newRow("largest negative francs") << f << "-5903613000000000" << "-900000000000000.00";
    // The division alone fits, with a count of 1e17 ten-thousandths. Multiplied by 100 that is
    // 1e19, above the 9.22e18 a qint64 holds, so the second step needs its own check.
    QTest::newRow("francs whose cents do not fit") << f << "6559570000000000" << "hors limites";
    QTest::newRow("francs past the range") << f << "1e30" << "hors limites";
    // 1e400 is beyond the largest double, about 1.8e308. It must be told apart from text without a
    // number, which gives zero.
    QTest::newRow("euros overflowing a double") << e << "1e400" << "hors limites";
    QTest::newRow("negative euros overflowing a double") << e << "-1e400" << "hors limites";
    QTest::newRow("francs overflowing a double") << f << QString(400, QLatin1Char('9')) << "hors limites";
    // Too small for a double, this input counts as zero and not as out of range, although it fails
    // to convert exactly just as 1e400 does.
    QTest::newRow("euros underflowing to zero") << e << "1e-400" << ".00";
    QTest::newRow("francs underflowing to zero") << f << "1e-400" << "0.00";
    // clang-format on
}

void TestConversions::rangeLimits()
{
    QFETCH(Direction, direction);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(convert(direction, input), expected);
}

void TestConversions::currencyFromDouble_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<qint64>("count");

    constexpr double inf = std::numeric_limits<double>::infinity();
    // 0.00025 × 10000 is 2.5, a tie that goes to the even 2; 3.5 in the next row goes to 4.
    QTest::newRow("2.5 ten-thousandths to even") << 0.00025 << true << qint64(2);
    QTest::newRow("3.5 ten-thousandths to even") << 0.00035 << true << qint64(4);
    QTest::newRow("-2.5 ten-thousandths to even") << -0.00025 << true << qint64(-2);
    // The tie is judged on the double product. A decimal reading would see 1.5 and go to 2.
    QTest::newRow("product just under a half") << 0.00015 << true << qint64(1); // 1.4999999999999998
    QTest::newRow("ordinary") << 1.23456789 << true << qint64(12346);
    // Doubles just below 2^63 are 1024 apart, so the product lands on 2^63 - 1024, the largest one
    // that a qint64 can hold.
    QTest::newRow("largest below 2^63") << 922337203685477.5 << true << qint64(9223372036854774784);
    QTest::newRow("rounds to 2^63") << 922337203685477.6 << false << qint64(0);
    // The range is not symmetrical: -2^63 is a valid qint64 while 2^63, in the row before, is not.
    QTest::newRow("-2^63 itself") << -922337203685477.625 << true << std::numeric_limits<qint64>::min();
    QTest::newRow("below -2^63") << -922337203685478.0 << false << qint64(0);
    QTest::newRow("huge") << 1e300 << false << qint64(0);
    QTest::newRow("infinity") << inf << false << qint64(0);
    QTest::newRow("minus infinity") << -inf << false << qint64(0);
    // A NaN fails every ordering comparison, so a check that merely looked for values outside the
    // bounds would let it through.
    QTest::newRow("not a number") << std::nan("") << false << qint64(0);
    // clang-format on
}

void TestConversions::currencyFromDouble()
{
    QFETCH(double, value);
    QFETCH(bool, inRange);
    QFETCH(qint64, count);

    const std::optional<Currency> currency = Currency::fromDouble(value);
    QCOMPARE(currency.has_value(), inRange);
    // Refused values have no count to read; the 0 in their rows is a filler.
    if (inRange)
        QCOMPARE(currency->tenThousandths(), count);
}

void TestConversions::currencyProductAndDouble()
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();

    // max / 100 is 92233720368547758, and a hundred times that ends in 5800, just under the
    // maximum's 5807. One unit more ends in 5900 and has to be refused.
    const auto fits = Currency::fromTenThousandths(max / 100).times(100);
    QVERIFY(fits);
    QCOMPARE(fits->tenThousandths(), max / 100 * 100);
    QVERIFY(!Currency::fromTenThousandths(max / 100 + 1).times(100));
    QVERIFY(!Currency::fromTenThousandths(min / 100 - 1).times(100));
    // The opposite of the minimum is 2^63, one more than the maximum, so even a factor of -1 can
    // overflow.
    QVERIFY(!Currency::fromTenThousandths(min).times(-1));

    // Beyond 2^53 ten-thousandths the count is no exact double; the amount still
    // comes out as the nearest double (the plain cast followed by the division
    // gives 525898626537604.3).
    QCOMPARE(exact(Currency::fromTenThousandths(5258986265376043509).toDouble()), exact(525898626537604.4));
    // Doubles of this size are 0.0625 apart. The exact amount ends in .3509, nearer to .375 than
    // to .3125, and .375 is also what the literal ending in .4 becomes.
    QCOMPARE(exact(Currency::fromTenThousandths(-5258986265376043509).toDouble()), exact(-525898626537604.4));
    // The minimum has no positive counterpart in qint64, so a conversion that negated the count
    // first would overflow on it.
    QCOMPARE(exact(Currency::fromTenThousandths(min).toDouble()), exact(-922337203685477.5808));
    // The whole part is zero, and an integer zero has no sign: the minus must come from the
    // remainder.
    QCOMPARE(exact(Currency::fromTenThousandths(-15).toDouble()), exact(-0.0015));
}

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
