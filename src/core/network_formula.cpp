#include "network_formula.h"

#include "milliohms.h"
#include "value_text.h"

#include <algorithm>
#include <utility>

namespace resistor {

std::string networkFormula(const Network &network, std::string_view decimalMark)
{
    return plainText(formulaSentence(network, {}, decimalMark));
}

Sentence formulaSentence(
    const Network &network, const BandOptions &partOptions, std::string_view decimalMark)
{
    Sentence formula;
    if (network.kind == Network::Kind::Part) {
        addValue(formula, valueText(network.part, decimalMark), { network.part, partOptions });
        return formula;
    }
    const bool series = network.kind == Network::Kind::Series;
    for (const Network &branch : network.branches) {
        if (!formula.empty()) {
            addWords(formula, series ? " + " : " ‖ ");
        }
        const bool bracketed = !series && branch.kind == Network::Kind::Series;
        addWords(formula, bracketed ? "(" : "");
        append(formula, formulaSentence(branch, partOptions, decimalMark));
        addWords(formula, bracketed ? ")" : "");
    }
    return formula;
}

namespace {

// digits × 10^-fractionDigits with decimalMark: "3,30" says that a number is known to a hundredth
// of its unit; trailing zeros are kept.
std::string fixedPointText(std::string digits, int fractionDigits, std::string_view decimalMark)
{
    if (fractionDigits <= 0) {
        return digits.append(static_cast<std::size_t>(-fractionDigits), '0');
    }
    const auto fraction = static_cast<std::size_t>(fractionDigits);
    if (digits.size() <= fraction) {
        digits.insert(0, fraction + 1 - digits.size(), '0');
    }
    return digits.insert(digits.size() - fraction, decimalMark);
}

// The fewest significant figures a value that is not a whole milliohm is written with.
constexpr int fewestFigures = 4;
// A value equal to the target whose decimals do not end within this many figures is cut there:
// "3,197… кОм".
constexpr int mostExactFigures = 15;

// The power of ten of a positive value's leading figure, in milliohms: 3 for 4,7 Ом, −1 for
// 0,5 мОм.
int leadingExponent(const Fraction &value)
{
    const Fraction one(1);
    int exponent = 0;
    while (compare(scaledByPowerOfTen(value, exponent + 1), one) >= 0) {
        ++exponent;
    }
    while (compare(scaledByPowerOfTen(value, exponent), one) < 0) {
        --exponent;
    }
    return exponent;
}

// How a number of figures reads: exactly the value, the value rounded to its last figure, or the
// value's first figures, more following.
enum class Reading { Exact, Rounded, Cut };

// figures × 10^exponent milliohms in the unit of its size: "3,1974 кОм", "3,197… кОм".
std::string shownValue(
    const WideUnsigned &figures, int exponent, Reading kind, std::string_view decimalMark)
{
    std::string digits = decimalDigits(figures);
    // An exact value shows no trailing zeros: they would claim nothing.
    for (; kind == Reading::Exact && digits.size() > 1 && digits.back() == '0'; ++exponent) {
        digits.pop_back();
    }
    const int leading = static_cast<int>(digits.size()) - 1 + exponent;
    const DisplayUnit unit = displayUnit(leading < 0 ? 0 : powerOfTen(std::min(leading, 18)));
    return fixedPointText(digits, unit.milliohmExponent - exponent, decimalMark)
        + (kind == Reading::Cut ? "…" : "") + std::string(unit.name);
}

} // namespace

std::string networkValueText(
    const Fraction &value, const Fraction &target, std::string_view decimalMark)
{
    const Milliohms rounded = roundedMilliohms(value);
    if (compare(value, Fraction(rounded)) == 0) {
        return "= " + valueText(rounded, decimalMark);
    }
    const bool onTarget = compare(value, target) == 0;
    const int leading = leadingExponent(value);
    for (int figures = fewestFigures;; ++figures) {
        int exponent = leading + 1 - figures;
        const Fraction scaled = scaledByPowerOfTen(value, exponent);
        WideUnsigned shown = nearestWhole(scaled);
        if (compare(scaled, Fraction(shown, 1)) == 0) {
            return "= " + shownValue(shown, exponent, Reading::Exact, decimalMark);
        }
        // 9999,7 rounds up to 10000: as many figures, the last one place higher.
        if (static_cast<int>(decimalDigits(shown).size()) > figures) {
            shown = wholePart({ shown, 10 });
            ++exponent;
        }
        if (onTarget && figures == mostExactFigures) {
            const int cut = leading + 1 - fewestFigures;
            return "= "
                + shownValue(
                    wholePart(scaledByPowerOfTen(value, cut)), cut, Reading::Cut, decimalMark);
        }
        if (!onTarget && !(shown == nearestWhole(scaledByPowerOfTen(target, exponent)))) {
            return "≈ " + shownValue(shown, exponent, Reading::Rounded, decimalMark);
        }
    }
}

std::string toleranceRangeText(
    const Fraction &value, int toleranceHundredths, std::string_view decimalMark)
{
    const auto tolerance = static_cast<std::uint64_t>(toleranceHundredths);
    const Fraction lowest { value.numerator * WideUnsigned(10'000 - tolerance),
        value.denominator * WideUnsigned(10'000) };
    const Fraction highest { value.numerator * WideUnsigned(10'000 + tolerance),
        value.denominator * WideUnsigned(10'000) };
    // A tenth of the spread value × tolerance: its leading digit's place is the step, below the
    // milliohm too.
    const Fraction tenth { value.numerator * WideUnsigned(tolerance),
        value.denominator * WideUnsigned(100'000) };
    const int stepExponent = tenth.numerator.isZero() ? 0 : leadingExponent(tenth);
    const DisplayUnit unit = displayUnit(roundedMilliohms(value));
    const auto end = [&](const Fraction &limit) {
        return fixedPointText(decimalDigits(nearestWhole(scaledByPowerOfTen(limit, stepExponent))),
            unit.milliohmExponent - stepExponent, decimalMark);
    };
    return "от " + end(lowest) + " до " + end(highest) + std::string(unit.name);
}

namespace {

// Recursive descent over "+" (series), "‖" or "||" (parallel) and brackets; the words between them
// are values. A bracket recurses, so the reader refuses to open more than the deepest nesting.
class FormulaReader
{
public:
    FormulaReader(std::string_view text, std::string_view decimalMark)
        : m_text(text), m_decimalMark(decimalMark)
    { }

    ParsedNetwork read()
    {
        std::optional<Network> network = sum();
        if (network && !atEnd()) {
            return fail(m_text[m_position] == ')' ? "лишняя закрывающая скобка" : "лишний знак");
        }
        if (!network) {
            return { std::nullopt, m_message };
        }
        return { std::move(network), {} };
    }

private:
    static constexpr std::string_view parallelSign = "‖";

    std::optional<Network> sum() { return chain(Network::Kind::Series); }
    std::optional<Network> product() { return chain(Network::Kind::Parallel); }

    // Branches joined by one kind's sign; nested networks of the same kind merge into one.
    std::optional<Network> chain(Network::Kind kind)
    {
        Network network;
        network.kind = kind;
        do {
            std::optional<Network> branch = kind == Network::Kind::Series ? product() : operand();
            if (!branch) {
                return std::nullopt;
            }
            if (branch->kind == kind) {
                for (Network &inner : branch->branches) {
                    network.branches.push_back(std::move(inner));
                }
            } else {
                network.branches.push_back(std::move(*branch));
            }
        } while (takeSign(kind));
        if (network.branches.size() == 1) {
            return std::move(network.branches.front());
        }
        return network;
    }

    std::optional<Network> operand()
    {
        skipSpaces();
        if (!atEnd() && m_text[m_position] == '(') {
            if (m_depth == deepestFormulaNesting) {
                return failed(
                    "скобки вложены глубже " + std::to_string(deepestFormulaNesting) + " уровней");
            }
            ++m_position;
            ++m_depth;
            std::optional<Network> inner = sum();
            --m_depth;
            skipSpaces();
            if (!inner) {
                return std::nullopt;
            }
            if (atEnd() || m_text[m_position] != ')') {
                return failed("не хватает закрывающей скобки");
            }
            ++m_position;
            return inner;
        }
        const std::size_t start = m_position;
        while (!atEnd() && !atSign()) {
            ++m_position;
        }
        std::string_view word = m_text.substr(start, m_position - start);
        while (!word.empty() && word.back() == ' ') {
            word.remove_suffix(1);
        }
        if (word.empty()) {
            return failed("пропущено значение");
        }
        if (++m_parts > largestFormulaParts) {
            return failed("в формуле больше " + std::to_string(largestFormulaParts)
                + " резисторов: столько не сосчитать точно");
        }
        const ParsedValue value = parseValue(word, m_decimalMark);
        if (!value.ok()) {
            return failed(value.message);
        }
        Network part;
        part.part = *value.value;
        return part;
    }

    bool atSign() const
    {
        const std::string_view rest = m_text.substr(m_position);
        return rest.front() == '+' || rest.front() == '(' || rest.front() == ')'
            || rest.substr(0, 2) == "||" || rest.substr(0, parallelSign.size()) == parallelSign;
    }

    bool takeSign(Network::Kind kind)
    {
        skipSpaces();
        const std::string_view rest = m_text.substr(m_position);
        std::size_t length = 0;
        if (kind == Network::Kind::Series && rest.substr(0, 1) == "+") {
            length = 1;
        } else if (kind == Network::Kind::Parallel && rest.substr(0, 2) == "||") {
            length = 2;
        } else if (kind == Network::Kind::Parallel
            && rest.substr(0, parallelSign.size()) == parallelSign) {
            length = parallelSign.size();
        }
        m_position += length;
        return length > 0;
    }

    void skipSpaces()
    {
        while (!atEnd() && (m_text[m_position] == ' ' || m_text[m_position] == '\t')) {
            ++m_position;
        }
    }

    bool atEnd() const { return m_position >= m_text.size(); }

    std::nullopt_t failed(std::string message)
    {
        if (m_message.empty()) {
            m_message = std::move(message);
        }
        return std::nullopt;
    }

    ParsedNetwork fail(std::string message) { return { std::nullopt, std::move(message) }; }

    std::string_view m_text;
    std::string_view m_decimalMark;
    std::size_t m_position = 0;
    int m_depth = 0; // brackets open around the position
    int m_parts = 0;
    std::string m_message;
};

} // namespace

ParsedNetwork parseNetworkFormula(std::string_view utf8, std::string_view decimalMark)
{
    ParsedNetwork parsed = FormulaReader(utf8, decimalMark).read();
    if (parsed.network && partCount(*parsed.network) > 1
        && networkValue(*parsed.network).denominator.isZero()) {
        return { std::nullopt, "параллельно соединены только нули" };
    }
    return parsed;
}

} // namespace resistor
