/*
 * Turns numbers and texts into display strings under small patterns. formatNumber() rounds and
 * pads on decimal digits held as strings, so binary arithmetic adds no error of its own;
 * incrementDigits() carries the rounding. formatText() pads a text to a width, and roundHalfEven()
 * stays in doubles.
 */
#include "NumberFormat.h"

#include "TextValues.h"

#include <charconv>
#include <cmath>
#include <string>

namespace common {

namespace {

// Adds one unit at the last digit of a string of decimal digits.
void incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '9') {
            *it = '0';
        } else {
            ++*it;
            return;
        }
    }
    // Reached only when every digit was 9 (or there was none): 999 has become 000 and now becomes
    // 1000, one digit longer.
    digits.insert(digits.begin(), '1');
}

} // namespace

QString formatNumber(double value, QStringView pattern, const QLocale &locale)
{
    if (!std::isfinite(value))
        return generalNumber(value, locale);

    const qsizetype dot = pattern.indexOf(u'.');
    // Only the zeros of the pattern count; without a full stop they all belong to the whole part.
    const int minInteger = int(dot < 0 ? pattern.count(u'0') : pattern.first(dot).count(u'0'));
    const int decimals = int(dot < 0 ? 0 : pattern.sliced(dot + 1).count(u'0'));

    const bool negative = std::signbit(value) && value != 0.0;
    char buffer[512];
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // double: 2.675 gives "2.675", not the slightly smaller binary value. The longest such text,
    // over 300 characters, fits the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    const auto point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    // Round half away from zero on the decimal form.
    if (int(fraction.size()) > decimals) {
        const bool up = fraction[decimals] >= '5';
        fraction.resize(decimals);
        if (up) {
            // Both parts are joined so that a carry crosses the separator, then split again
            // counting from the right. With two decimals, 9.995 gives 999, then 1000, then 10 and
            // 00.
            std::string all = whole + fraction;
            incrementDigits(all);
            whole = all.substr(0, all.size() - decimals);
            fraction = all.substr(all.size() - decimals);
        }
    }
    while (int(fraction.size()) < decimals)
        fraction.push_back('0');

    // Leading zeros of the whole part beyond the pattern's are dropped.
    std::size_t firstNonZero = whole.find_first_not_of('0');
    // A whole part of zero becomes empty, so 0.5 is ".50" under ".00" and "0.50" under "0.00".
    whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
    while (int(whole.size()) < minInteger)
        whole.insert(whole.begin(), '0');

    QString out;
    if (negative)
        out += QLatin1Char('-');
    out += QString::fromStdString(whole);
    if (dot >= 0) {
        out += locale.decimalPoint();
        out += QString::fromStdString(fraction);
    }
    return out;
}

QString formatText(const QString &text, QStringView pattern)
{
    // Each @ is one position. A longer text is returned uncut; "abc" under five @ gets two spaces
    // in front, or behind if the pattern starts with an exclamation mark.
    const int positions = int(pattern.count(u'@'));
    if (text.size() >= positions)
        return text;
    const QString padding(positions - text.size(), QLatin1Char(' '));
    return pattern.startsWith(u'!') ? text + padding : padding + text;
}

double roundHalfEven(double value)
{
    // nearbyint() follows the current rounding mode, by default ties to even: 2.5 gives 2, 3.5
    // gives 4.
    return std::nearbyint(snap12(value));
}

} // namespace common
