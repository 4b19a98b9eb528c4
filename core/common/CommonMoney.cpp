/*
 * Turns chip amounts into display text and back. The short forms walk a table of thresholds from
 * the largest down and divide by the unit of the first entry that applies, so the order of the
 * entries decides the result. One short form picks its table by the "curency_in" setting; the
 * whole-unit and comma forms ignore that setting. Nothing is kept between calls, and the dollar
 * sign goes on last, in front of a finished text.
 */
#include <cmath>
#include <cstdlib>

#include "core/common/Common.h"
#include "core/host/HostValues.h"
#include "fmt/format.h"

namespace {

constexpr int kInternationalUnits = 1;

// One step of a short-amount table. The threshold decides whether the step applies, and the unit
// is what the amount is divided by. With alwaysDecimal even an exact multiple keeps its decimal:
// 2000000000000 reads "2.0T", while 2000000 reads "2M".
struct Rung {
    double threshold;
    bool strictlyAbove;  // amount > threshold rather than >=
    long long unit;
    const char* letters;
    bool alwaysDecimal;
};

// Tried from the top; the first rung that applies is taken.
constexpr Rung kInternational[] = {
    {1e18, true, 1000000000000000000LL, "Q", true},
    {1e15, true, 1000000000000000LL, "Q", true},
    {1e12, false, 1000000000000LL, "T", true},
    {1e9, false, 1000000000LL, "B", false},
    {1e6, false, 1000000LL, "M", false},
    {1e3, false, 1000LL, "K", false},
};
// Used for every value of "curency_in" other than 1. 250000 reads "2.5L" here and "250K" with the
// international table.
constexpr Rung kIndian[] = {
    {1e7, false, 10000000LL, "Cr", false},
    {1e5, false, 100000LL, "L", false},
    {1e3, false, 1000LL, "K", false},
};

// A strict step leaves its exact threshold to the step below it: 1000000000000000 is not above
// 1e15, so it becomes "1000.0T".
bool applies(const Rung& rung, long long amount) {
    double value = double(amount);
    return rung.strictlyAbove ? value > rung.threshold : value >= rung.threshold;
}

// The quotient is computed in single precision; its rounding is part of the text (1050000 reads 1.0M).
std::string unitText(const Rung& rung, long long amount) {
    if (!rung.alwaysDecimal && amount % rung.unit == 0) return fmt::format("{}{}", amount / rung.unit, rung.letters);
    float quotient = float(double(float(amount)) / double(rung.unit));
    return fmt::format("{:.1f}{}", quotient, rung.letters);
}

template <std::size_t N>
std::string shortAmount(const Rung (&ladder)[N], long long amount) {
    // Amounts under 1000 match no step, and neither do negative ones, so -5000 comes out in plain
    // digits as "-5000".
    for (const Rung& rung : ladder)
        if (applies(rung, amount)) return unitText(rung, amount);
    return std::to_string(amount);
}

struct WholeRung {
    double threshold;
    bool strictlyAbove;
    double unit;
    const char* letters;
};

constexpr WholeRung kWhole[] = {
    {1e18, true, 1e18, "Quintillion"},
    {1e15, true, 1e15, "Q"},
    {1e12, false, 1e12, "T"},
    {1e9, false, 1e9, "B"},
    {1e6, false, 1e6, "M"},
    {1e3, false, 1e3, "K"},
};

}  // namespace

std::string Common::convertNumberIntoNumberString(long long amount, bool withCurrency, int) {
    bool international = getUserDefaultIntegerValue("curency_in", kInternationalUnits) == kInternationalUnits;
    std::string text = international ? shortAmount(kInternational, amount) : shortAmount(kIndian, amount);
    return withCurrency ? addCurrency(text) : text;
}

std::string Common::convertNumberIntoNumberStringWithOutDecimal(long long amount, bool withCurrency) {
    std::string text = std::to_string(amount);
    for (const WholeRung& rung : kWhole) {
        double value = double(amount);
        if (rung.strictlyAbove ? value > rung.threshold : value >= rung.threshold) {
            // Truncated, not rounded: 1999999 reads "1M".
            text = fmt::format("{}{}", static_cast<long long>(std::trunc(value / rung.unit)), rung.letters);
            break;
        }
    }
    return withCurrency ? addCurrency(text) : text;
}

// The sign of a negative amount ends up behind the dollar: "-50" becomes "$-50".
std::string Common::addCurrency(const std::string& text) {
    return "$" + text;
}

// Step by which a running counter moves towards its target. It grows with the distance: 1 up to 9,
// 5 below 100, 50 below 1000, 500 below 10000 and so on, so a difference of 2500 gives 500. From
// 100000000000 on it is a tenth of the difference. Zero and negative differences give 1.
long long Common::getCounterAnimationFactorVal(long long difference) {
    if (difference <= 9) return 1;
    long long step = 5;
    for (long long limit = 100; limit <= 100000000000LL; limit *= 10, step *= 10)
        if (difference < limit) return step;
    return difference / 10;
}

std::string Common::convertNumberIntoCommaString(long long amount, bool withCurrency) {
    std::string digits = std::to_string(amount);
    // The sign is cut from the text rather than the number negated, because the lowest long long
    // has no positive counterpart.
    if (amount < 0) digits.erase(0, 1);
    std::string grouped;
    int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        int fromRight = n - i;
        grouped += digits[i];
        // Indian grouping: a comma before the last three digits, then one before every two further
        // left. 1234567 becomes "12,34,567".
        bool boundary = fromRight > 1 && (fromRight - 1 == 3 || (fromRight - 1 > 3 && (fromRight - 1 - 3) % 2 == 0));
        if (boundary) grouped += ',';
    }
    std::string text = (amount < 0 ? "-" : "") + grouped;
    return withCurrency ? addCurrency(text) : text;
}

// Whatever precedes the dollar sign or follows the unit letter is dropped, and the letter is
// replaced by its zeros: "$5M" is read as 5000000. M is looked for before B. Text that yields no
// integer gives 0.
long long Common::convertNumberStringIntoNumberWithOutDecimal(const std::string& text, bool) {
    std::string value = text;
    if (auto dollar = value.find('$'); dollar != std::string::npos) value = value.substr(dollar + 1);
    if (auto m = value.find('M'); m != std::string::npos)
        value = value.substr(0, m) + "000000";
    else if (auto b = value.find('B'); b != std::string::npos)
        value = value.substr(0, b) + "000000000";
    return hostValue::integer(value).value_or(0);
}
