// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberFormat.h"

#include "core/TextValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace core {

// Writes numbers to a pattern of zeros and pads text to a width. Of the locale only the decimal
// point is used for finite values, so thousands are not grouped. The work is done on decimal
// digits rather than by arithmetic: the value is spelled out, copied to an array, rounded there by
// carrying, then trimmed or padded. In a number pattern only "0" and the first "." count.
QString formatNumber(double value, QStringView pattern, const QLocale &locale)
{
    if (!std::isfinite(value))
        return generalNumber(value, locale);
    return formatNumber(value, pattern, QStringView(locale.decimalPoint()));
}

QString formatNumber(double value, QStringView pattern, QStringView decimalSeparator)
{
    if (!std::isfinite(value))
        return QString::number(value);

    const qsizetype dot = pattern.indexOf(u'.');
    // "00.000" asks for at least 2 whole digits and exactly 3 decimals.
    const int minInteger = int(dot < 0 ? pattern.count(u'0') : pattern.first(dot).count(u'0'));
    const int decimals = int(dot < 0 ? 0 : pattern.sliced(dot + 1).count(u'0'));

    // The shortest decimal form of |value|, as digits with the point removed.
    char text[400];
    // Fixed notation avoids an exponent, and the sign is left for the output.
    const auto result = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed);
    const int length = int(result.ptr - text);
    int point = length;
    for (int i = 0; i < length; ++i) {
        if (text[i] == '.') {
            point = i;
            break;
        }
    }
    // digits[0] is a spare place for a carry.
    char digits[420];
    int count = 1;
    digits[0] = '0';
    for (int i = 0; i < point; ++i)
        digits[count++] = text[i];
    const int wholeCount = count; // digits before the decimals, spare included
    const int available = point < length ? length - point - 1 : 0;
    // Missing decimals become zeros: 2.5 under "0.00" gives "50" here.
    for (int i = 0; i < decimals; ++i)
        digits[count++] = i < available ? text[point + 1 + i] : '0';

    // Round half away from zero on the decimal form.
    if (available > decimals && text[point + 1 + decimals] >= '5') {
        int i = count - 1;
        // 9.996 under "0.00" holds 0999 and becomes 1000, shown as 10.00; the spare zero in front
        // always stops the carry.
        while (digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        ++digits[i];
    }

    // Leading zeros of the whole part beyond the pattern's are dropped.
    int first = 0;
    while (first < wholeCount && digits[first] == '0')
        ++first;
    // 0.5 loses its whole zero above; "0.0" puts one back, while ".0" gives ".5".
    const int shown = std::max(wholeCount - first, minInteger);

    QString out;
    out.reserve(shown + decimals + 3);
    if (std::signbit(value) && value != 0.0)
        out += QLatin1Char('-');
    for (int i = 0; i < shown - (wholeCount - first); ++i)
        out += QLatin1Char('0');
    out += QLatin1StringView(digits + first, wholeCount - first);
    if (dot >= 0) {
        out += decimalSeparator;
        out += QLatin1StringView(digits + wholeCount, decimals);
    }
    return out;
}

QString formatText(const QString &text, QStringView pattern)
{
    const int positions = int(pattern.count(u'@'));
    if (text.size() >= positions)
        return text;
    const QString padding(positions - text.size(), QLatin1Char(' '));
    // "ab" under "@@@@" gets two blanks in front, under "!@@@@" two behind.
    return pattern.startsWith(u'!') ? text + padding : padding + text;
}

double roundHalfEven(double value)
{
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4,
    // judged on what snap12() returns.
    return std::nearbyint(snap12(value));
}

} // namespace core
