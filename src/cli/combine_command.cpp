// combine: a target value (or a network formula) and the parts (a series, or a stock file) → the
// closest network of two, three and four parts, best first, one line per part count.

#include "commands.h"
#include "decimal_mark.h"
#include "encoding.h"
#include "network_formula.h"
#include "standard_values.h"
#include "value_text.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <set>

namespace commandLine {

namespace {

const char combineHelp[]
    = "Использование: koltsemer combine [ЗНАЧЕНИЕ] [--series E24 | --stock ФАЙЛ] [--parts 4]\n"
      "                         [--tolerance ДОПУСК] [--all] [--exclude ЗНАЧЕНИЕ]…\n"
      "Составляет значение из двух, трёх или четырёх резисторов, соединённых последовательно\n"
      "(+) и параллельно (‖): для каждого числа частей — сеть, ближе которой к значению нет.\n"
      "Печатает их по строке, меньше частей первой: ФОРМУЛА = ЗНАЧЕНИЕ (ОТКЛОНЕНИЕ%). Сеть\n"
      "с большим числом частей печатается, только если она ближе всех строк выше, а те\n"
      "отклоняются больше чем на десятую долю допуска частей.\n"
      "‖ связывает сильнее, чем +: «1 кОм + 2 кОм ‖ 2 кОм» — это 2 кОм; скобки ставятся там,\n"
      "где последовательное соединение стоит внутри параллельного. Значение сети, не кратное\n"
      "1 мОм, стоит после «≈» с теми знаками (не меньше четырёх), что отличают его от цели.\n"
      "ЗНАЧЕНИЕ: 4,7 кОм, 4K7, 470 (омы) или формула сети до 8 резисторов, например\n"
      "«4K7 || 10K» (|| вместо ‖) — тогда ищутся сети с её значением.\n"
      "  --series     ряд: E3, E6, E12, E24 (по умолчанию), E48, E96 или E192,\n"
      "               значения от 0,1 Ом до 1 ГОм\n"
      "  --stock      файл запаса: по значению в строке, после него можно число штук\n"
      "               («4,7 кОм 2»); без числа — сколько понадобится; # — комментарий\n"
      "  --parts      наибольшее число частей: 2, 3 или 4 (по умолчанию)\n"
      "  --tolerance  допуск частей: 20%, 10%, 5%, 2%, 1%, 0,5%, 0,25%, 0,1%, 0,05%;\n"
      "               по умолчанию — допуск ряда (E3 и E6 20%, E12 10%, E24 5%, E48 2%,\n"
      "               E96 1%, E192 0,5%), для запаса 5%\n"
      "  --all        печатать лучшую сеть каждого числа частей, ближайшую первой\n"
      "  --exclude    значение, которое не брать; ключ можно повторять\n"
      "Без ЗНАЧЕНИЯ читает значения со стандартного ввода, по одному в строке, и отвечает на\n"
      "каждое одной строкой: ответы через « ; ».\n";

// Far above any real stock: 4096 values with counts and comments take some 100 KiB.
constexpr qint64 largestStockFile = qint64 { 4 } << 20;

struct CombineSettings
{
    std::optional<resistor::Series> series; // none: the stock
    std::vector<resistor::StockItem> stock;
    resistor::CombineOptions options;
    bool all = false; // every part count's best, closest first
};

} // namespace

std::optional<resistor::Series> seriesNamed(std::string text)
{
    // A Cyrillic Е typed for the Latin one.
    if (text.rfind("Е", 0) == 0 || text.rfind("е", 0) == 0) {
        text.replace(0, std::string("Е").size(), "E");
    }
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const resistor::Series series : resistor::allSeries) {
        if (resistor::seriesName(series) == text) {
            return series;
        }
    }
    return std::nullopt;
}

namespace {

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool isCount(std::string_view word)
{
    return !word.empty() && word.size() <= 6
        && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "4,7 кОм 2": a value, then optionally how many.
std::optional<resistor::StockItem> stockLine(
    std::string_view line, const std::string &mark, std::string &problem)
{
    const std::size_t lastSpace = line.find_last_of(" \t");
    std::string_view valueText = line;
    std::optional<int> count;
    if (lastSpace != std::string_view::npos && isCount(line.substr(lastSpace + 1))
        && !trimmed(line.substr(0, lastSpace)).empty()) {
        count = std::stoi(std::string(line.substr(lastSpace + 1)));
        valueText = trimmed(line.substr(0, lastSpace));
    }
    const resistor::ParsedValue parsed = resistor::parseValue(valueText, mark);
    if (!parsed.ok()) {
        problem = parsed.message;
        return std::nullopt;
    }
    if (*parsed.value <= 0) {
        problem = "в запасе нужны значения больше 0 Ом";
        return std::nullopt;
    }
    if (count && *count == 0) {
        problem = "число штук — целое от 1";
        return std::nullopt;
    }
    return resistor::StockItem { *parsed.value, count };
}

} // namespace

bool readStock(const QString &path, const std::string &mark,
    std::vector<resistor::StockItem> &stock, std::string_view command, Output &output)
{
    const std::string name = inQuotes(path.toStdString());
    // Qt would warn of an empty name on standard error by itself, in a line of its own.
    if (path.isEmpty()) {
        output.error(command, "--stock «»: нужно имя файла запаса");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        output.error(command, "файл " + name + " не открыть: " + file.errorString().toStdString());
        return false;
    }
    // A real stock is a few kilobytes: anything far larger (or endless, as a device) is refused
    // before it is held in memory.
    const qint64 size = file.isSequential() ? 0 : file.size();
    // In pieces, so that a stock of a few kilobytes takes a few kilobytes, not the limit.
    std::string content;
    while (size <= largestStockFile && static_cast<qint64>(content.size()) <= largestStockFile) {
        const QByteArray piece = file.read(1 << 16);
        if (piece.isEmpty()) {
            break;
        }
        content.append(piece.constData(), static_cast<std::size_t>(piece.size()));
    }
    if (size > largestStockFile || static_cast<qint64>(content.size()) > largestStockFile) {
        output.error(command,
            "файл " + name + " больше " + std::to_string(largestStockFile >> 20)
                + " МиБ: это не запас резисторов");
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        output.error(
            command, "файл " + name + " не прочитать: " + file.errorString().toStdString());
        return false;
    }
    std::set<resistor::Milliohms> distinct;
    std::string_view rest = content;
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        std::string problem;
        const std::optional<resistor::StockItem> item = stockLine(line, mark, problem);
        if (!item) {
            output.error(command,
                "файл " + name + ", строка " + std::to_string(lineNumber) + ": " + problem);
            return false;
        }
        distinct.insert(item->value);
        if (distinct.size() > resistor::largestStock) {
            output.error(command,
                "файл " + name + ", строка " + std::to_string(lineNumber) + ": в запасе больше "
                    + std::to_string(resistor::largestStock) + " разных значений");
            return false;
        }
        stock.push_back(*item);
    }
    if (distinct.empty()) {
        output.error(command, "файл " + name + ": в нём нет ни одного значения");
        return false;
    }
    return true;
}

namespace {

std::string networkLine(
    const resistor::CombinedNetwork &found, resistor::Milliohms target, const std::string &mark)
{
    return resistor::networkFormula(found.network, mark) + " "
        + resistor::networkValueText(found.value, target, mark) + " ("
        + resistor::percentText(found.deviation, mark) + ")";
}

Answer combineAnswer(std::string_view text, const CombineSettings &settings,
    const std::string &mark, std::string_view separator)
{
    const resistor::ParsedNetwork parsed = resistor::parseNetworkFormula(text, mark);
    if (!parsed.network) {
        return failure(UsageError, parsed.message);
    }
    const resistor::Milliohms target
        = resistor::roundedMilliohms(resistor::networkValue(*parsed.network));
    if (target <= 0) {
        return failure(Impossible, "из резисторов составляется значение больше 0 Ом");
    }
    const resistor::Combination combination = settings.series
        ? resistor::combineFromSeries(target, *settings.series, settings.options)
        : resistor::combineFromStock(target, settings.stock, settings.options);
    std::vector<resistor::CombinedNetwork> found = combination.ranked;
    if (settings.all) {
        found.clear();
        for (const std::optional<resistor::CombinedNetwork> &best : combination.best) {
            if (best) {
                found.push_back(*best);
            }
        }
        // Part counts come in ascending order: a stable sort keeps fewer parts first among
        // equals.
        std::stable_sort(found.begin(), found.end(),
            [](const resistor::CombinedNetwork &a, const resistor::CombinedNetwork &b) {
                return resistor::compare(a.deviation.magnitude, b.deviation.magnitude) < 0;
            });
    }
    if (found.empty()) {
        return failure(Impossible, "в запасе не хватает частей даже на два резистора");
    }
    Answer answer;
    for (const resistor::CombinedNetwork &network : found) {
        answer.text += (answer.text.empty() ? "" : std::string(separator))
            + networkLine(network, target, mark);
    }
    return answer;
}

struct CombineParser
{
    QCommandLineParser parser;
    QCommandLineOption series { QStringLiteral("series"), QString(), QStringLiteral("E") };
    QCommandLineOption stock { QStringLiteral("stock"), QString(), QStringLiteral("file") };
    QCommandLineOption parts { QStringLiteral("parts"), QString(), QStringLiteral("n") };
    QCommandLineOption exclude { QStringLiteral("exclude"), QString(), QStringLiteral("value") };
    QCommandLineOption tolerance { QStringLiteral("tolerance"), QString(), QStringLiteral("t") };
    QCommandLineOption all { QStringLiteral("all") };

    CombineParser() { parser.addOptions({ series, stock, parts, exclude, tolerance, all }); }

    std::optional<CombineSettings> settings(Output &output, const std::string &mark) const
    {
        CombineSettings settings;
        settings.series = resistor::Series::E24;
        if (parser.isSet(series) && parser.isSet(stock)) {
            output.error("combine", "либо --series, либо --stock");
            return std::nullopt;
        }
        if (parser.isSet(series)) {
            const std::string text = parser.value(series).toStdString();
            settings.series = seriesNamed(text);
            if (!settings.series) {
                output.error("combine",
                    "--series " + inQuotes(text) + ": бывает E3, E6, E12, E24, E48, E96 или E192");
                return std::nullopt;
            }
        }
        if (parser.isSet(stock)) {
            settings.series.reset();
            if (!readStock(parser.value(stock), mark, settings.stock, "combine", output)) {
                return std::nullopt;
            }
        }
        if (parser.isSet(parts)) {
            const std::string text = parser.value(parts).toStdString();
            if (text != "2" && text != "3" && text != "4") {
                output.error("combine", "--parts " + inQuotes(text) + ": бывает 2, 3 или 4");
                return std::nullopt;
            }
            settings.options.mostParts = text.front() - '0';
        }
        for (const QString &value : parser.values(exclude)) {
            const std::string text = value.toStdString();
            const resistor::ParsedValue parsed = resistor::parseValue(text, mark);
            if (!parsed.ok()) {
                output.error("combine", "--exclude " + inQuotes(text) + ": " + parsed.message);
                return std::nullopt;
            }
            settings.options.excluded.push_back(*parsed.value);
        }
        // A stock has no series to imply a tolerance: the default series' one.
        int toleranceHundredths
            = resistor::seriesToleranceHundredths(settings.series.value_or(resistor::Series::E24));
        if (parser.isSet(tolerance)) {
            const std::string text = parser.value(tolerance).toStdString();
            const std::optional<int> position = resistor::tolerancePosition(text);
            if (!position || text.find_first_not_of(" ") == std::string::npos) {
                output.error("combine",
                    "--tolerance " + inQuotes(text) + ": бывает 20%, "
                        + resistor::toleranceChoicesText(mark));
                return std::nullopt;
            }
            toleranceHundredths = resistor::toleranceHundredths(*position);
        }
        settings.options.toleranceHundredths = toleranceHundredths;
        settings.options.closeEnoughMillionths = std::int64_t { toleranceHundredths } * 10;
        settings.all = parser.isSet(all);
        // Without --all only the ranked list is printed: a search past a close enough network,
        // and the large tables only four parts need, would be time the person waits for nothing.
        settings.options.everyPartCount = settings.all;
        return settings;
    }
};

} // namespace

int runCombine(const QStringList &arguments, std::FILE *in, Output &output)
{
    CombineParser command;
    if (const auto done = parseCommand(command.parser, arguments, "combine", combineHelp, output)) {
        return *done;
    }
    const std::string mark = decimalMark();
    const auto settings = command.settings(output, mark);
    if (!settings) {
        return UsageError;
    }
    const QStringList positional = command.parser.positionalArguments();
    if (positional.isEmpty()) {
        return answerEachLine(in, output, "combine",
            [&](std::string_view line) { return combineAnswer(line, *settings, mark, " ; "); });
    }
    return answerOnce(
        output, "combine", combineAnswer(joined(positional, " "), *settings, mark, "\n"));
}

} // namespace commandLine
