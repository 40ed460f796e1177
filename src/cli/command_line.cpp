#include "command_line.h"

#include "analise_lines_v1_1.h"
#include "colour_words.h"
#include "console_output.h"
#include "decimal_mark.h"
#include "encoding.h"
#include "reading_check.h"
#include "standard_values.h"
#include "value_text.h"
#include "version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace commandLine {

namespace {

using resistor::BoxRole;

const std::string_view commands[] = { "decode", "encode", "check" };

const char mainHelp[]
    = "Использование: koltsemer [КОМАНДА [АРГУМЕНТЫ…]]\n"
      "Без команды открывает окно программы.\n"
      "\n"
      "Команды:\n"
      "  decode ЦВЕТ…       значение по цветам полос, как в строке результата окна\n"
      "  encode ЗНАЧЕНИЕ    цвета полос для значения\n"
      "  check ЦВЕТ…        номинал, диапазон, ряд E и чтение с другого конца\n"
      "Без цветов или значения команда читает со стандартного ввода по одному\n"
      "показанию в строке и отвечает на каждое своей строкой.\n"
      "\n"
      "Ключи:\n"
      "  -h, --help         эта справка; koltsemer КОМАНДА --help — справка команды\n"
      "  -v, --version      версия программы\n";

const char coloursHelp[]
    = "ЦВЕТ: от 3 до 6 цветов по порядку полос, «-» — полоса не выбрана. Три или четыре цвета —\n"
      "четыре полосы, пять — пять, шесть — шесть. Цвета: названия из списков окна или их начало\n"
      "(«кор», «ч»), black brown red orange yellow green blue violet grey gray white gold silver\n"
      "или коды BK BN RD OG YE GN BU VT GY WH GD SR, в любом регистре, е вместо ё.\n";

const char decodeHelp[] = "Использование: koltsemer decode [ЦВЕТ…]\n"
                          "Печатает строку результата окна для этих полос.\n";

const char checkHelp[] = "Использование: koltsemer check [ЦВЕТ…]\n"
                         "Печатает номинал, диапазон по допуску, ряд E и чтение с другого конца.\n";

const char encodeHelp[]
    = "Использование: koltsemer encode [ЗНАЧЕНИЕ] [--bands auto|4|5|6] [--tolerance ДОПУСК]\n"
      "                        [--tcr PPM]\n"
      "Печатает цвета полос через пробел.\n"
      "ЗНАЧЕНИЕ: 4,7 кОм, 4.7k, 4K7, R47, 1M5, 470 (омы), 0R.\n"
      "  --bands      число полос; auto (по умолчанию) — четыре, если хватает двух цифр\n"
      "               и допуск 10%, 5% или не задан, шесть с --tcr, иначе пять\n"
      "  --tolerance  10%, 5%, 2%, 1%, 0,5%, 0,25%, 0,1%, 0,05%; без ключа — без полосы (20%)\n"
      "  --tcr        100, 50, 25, 15, 10, 5 или 1 ppm/K (шесть полос)\n";

struct Answer
{
    int status = Success;
    std::string text; // standard output, without the newline
    std::string error; // standard error, one line without the newline
};

Answer failure(int status, std::string error)
{
    return { status, {}, std::move(error) };
}

// Standard output gathered into large writes: a piped parts list may have a million lines.
class Output
{
public:
    Output(std::FILE *out, std::FILE *err) : m_out(out), m_err(err) { }
    ~Output() { flush(); }

    void line(std::string_view text)
    {
        write(text);
        write("\n");
    }

    void write(std::string_view text)
    {
        m_buffer.append(text);
        if (m_buffer.size() >= 1 << 16) {
            flush();
        }
    }

    void error(std::string_view command, std::string_view text)
    {
        flush();
        std::string line
            = command.empty() ? "koltsemer: " : "koltsemer " + std::string(command) + ": ";
        line.append(text);
        line += '\n';
        console::write(m_err, line);
    }

    void flush()
    {
        console::write(m_out, m_buffer);
        std::fflush(m_out);
        m_buffer.clear();
    }

private:
    std::FILE *m_out;
    std::FILE *m_err;
    std::string m_buffer;
};

std::string withoutTrailingSpaces(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == '\r';
}

// Into a vector kept by the caller: a piped parts list splits a million lines.
void splitWords(std::string_view line, std::vector<std::string_view> &words)
{
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !isSeparator(line[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
}

std::string inQuotes(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

// --- decode and check: colours → selection -------------------------------------------------------

std::string bandText(std::size_t box, std::string_view word)
{
    return "полоса " + std::to_string(box + 1) + " " + inQuotes(word);
}

std::optional<decoding::BandSelection> selectionOf(
    const std::vector<std::string_view> &words, Answer &problem)
{
    if (words.size() < 3 || words.size() > 6) {
        problem = failure(UsageError,
            "нужно от 3 до 6 цветов, а дано " + std::to_string(words.size())
                + ": например коричневый чёрный красный золотистый");
        return std::nullopt;
    }
    decoding::BandSelection selection;
    selection.bandCount = std::max(4, static_cast<int>(words.size()));
    const std::vector<BoxRole> &roles = resistor::boxRoles(selection.bandCount);
    for (std::size_t box = 0; box < words.size(); ++box) {
        if (words[box] == "-") {
            continue;
        }
        const auto colour = colourWords::boxColour(words[box], roles[box]);
        if (colour.match == colourWords::WordMatch::Unknown) {
            problem = failure(UsageError,
                bandText(box, words[box])
                    + ": нет такого цвета; допустимы названия из списков окна, английские "
                      "названия (black … white, gold, silver) и коды BK … WH, GD, SR");
            return std::nullopt;
        }
        if (colour.match == colourWords::WordMatch::WrongPlace) {
            problem = failure(Impossible,
                bandText(box, words[box]) + ": " + inQuotes(colour.colour) + " не бывает "
                    + std::string(resistor::roleWord(roles[box])));
            return std::nullopt;
        }
        selection.positions[box] = colour.position;
    }
    return selection;
}

std::string resultLine(const decoding::BandSelection &selection, const std::string &mark)
{
    decoding::EvaluationState state;
    return decoding::evaluate(state, selection, mark);
}

Answer decodeAnswer(const std::vector<std::string_view> &words, const std::string &mark)
{
    Answer answer;
    if (const auto selection = selectionOf(words, answer)) {
        answer.text = resultLine(*selection, mark);
    }
    return answer;
}

std::string seriesList(const std::vector<resistor::Series> &series)
{
    std::string text;
    for (const resistor::Series s : series) {
        text += (text.empty() ? "" : ", ") + std::string(resistor::seriesName(s));
    }
    return text;
}

std::string neighbourText(const resistor::Neighbour &neighbour, const std::string &mark)
{
    return resistor::valueText(neighbour.value, mark) + " ("
        + resistor::deviationText(neighbour.deviationHundredths, mark) + ")";
}

std::string verdictText(const resistor::Reading &reading, const std::string &mark)
{
    const resistor::SeriesVerdict &verdict = reading.verdict;
    std::string text = std::string(verdict.inImplied ? "входит в " : "не входит в ")
        + std::string(resistor::seriesName(verdict.implied)) + " (допуск "
        + resistor::toleranceText(reading.tolerancePosition) + ")";
    std::vector<std::string> nearest;
    for (const auto &neighbour : { verdict.below, verdict.above }) {
        if (neighbour) {
            nearest.push_back(neighbourText(*neighbour, mark));
        }
    }
    if (!nearest.empty()) {
        text += nearest.size() == 2 ? "; ближайшие " + nearest[0] + " и " + nearest[1]
                                    : "; ближайшее " + nearest[0];
    }
    return text
        + (verdict.memberOf.empty() ? "; нет ни в одном ряду"
                                    : "; есть в " + seriesList(verdict.memberOf));
}

std::string otherEndText(const resistor::ReadingCheck &check, const std::string &mark)
{
    if (!check.reversePossible) {
        return "не читается — " + check.whyNoReverse;
    }
    const resistor::Reading &reverse = *check.reverse;
    std::string text = withoutTrailingSpaces(resultLine(reverse.selection, mark)) + ", "
        + (reverse.verdict.inImplied ? "входит в " : "не входит в ")
        + std::string(resistor::seriesName(reverse.verdict.implied));
    if (check.probablyReversed) {
        text += "; похоже, полосы прочитаны не с того конца";
    }
    return text;
}

std::string missingText(const std::vector<int> &boxes)
{
    std::string text;
    for (const int box : boxes) {
        text += (text.empty() ? "" : ", ") + std::to_string(box);
    }
    return (boxes.size() == 1 ? "не выбрана полоса " : "не выбраны полосы ") + text
        + "; проверка нужна полная";
}

Answer checkAnswer(const std::vector<std::string_view> &words, const std::string &mark,
    std::string_view lineSeparator)
{
    Answer answer;
    const auto selection = selectionOf(words, answer);
    if (!selection) {
        return answer;
    }
    const resistor::ReadingCheck check = resistor::checkReading(*selection);
    if (!check.complete()) {
        return failure(Impossible, missingText(check.missingBoxes));
    }
    const resistor::Reading &forward = *check.forward;
    const std::string lines[] = {
        "Номинал: " + withoutTrailingSpaces(resultLine(*selection, mark)),
        "Диапазон: " + resistor::rangeText(forward.value, forward.tolerancePosition, mark),
        "Ряд: " + verdictText(forward, mark),
        "С другого конца: " + otherEndText(check, mark),
    };
    for (const std::string &line : lines) {
        answer.text += (answer.text.empty() ? "" : std::string(lineSeparator)) + line;
    }
    return answer;
}

// --- encode --------------------------------------------------------------------------------------

struct EncodeOptions
{
    int bandCount = resistor::autoBandCount;
    int tolerance = resistor::noTolerance;
    int coefficient = resistor::noCoefficient;
};

Answer encodeAnswer(std::string_view text, const EncodeOptions &options)
{
    const resistor::ParsedValue parsed = resistor::parseValue(text);
    if (!parsed.ok()) {
        return failure(UsageError, parsed.message);
    }
    const resistor::Encoding encoding = resistor::encode(
        *parsed.value, options.bandCount, options.tolerance, options.coefficient);
    if (!encoding.ok) {
        return failure(Impossible, encoding.message);
    }
    Answer answer;
    for (const resistor::Band &band : encoding.bands) {
        answer.text += (answer.text.empty() ? "" : " ") + std::string(band.colour);
    }
    return answer;
}

// --- running a command ---------------------------------------------------------------------------

using Answering = std::function<Answer(std::string_view line)>;

// One answer per line of standard input; a bad line leaves an empty line, so that the answers stay
// in step with the lines, and its error names the line. The worst status is the result.
int answerEachLine(std::FILE *in, Output &output, std::string_view command, const Answering &answer)
{
    int status = Success;
    long lineNumber = 0;
    std::string pending;
    std::vector<char> chunk(1 << 16);
    auto answerLine = [&](std::string_view line) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            output.line({});
            return;
        }
        const Answer result = answer(line);
        output.line(result.text);
        if (result.status != Success) {
            output.error(command, "строка " + std::to_string(lineNumber) + ": " + result.error);
            status = std::max(status, result.status);
        }
    };
    for (std::size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), in)) > 0;) {
        pending.append(chunk.data(), read);
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos;
             start = end + 1) {
            answerLine(std::string_view(pending).substr(start, end - start));
        }
        pending.erase(0, start);
    }
    if (!pending.empty()) {
        answerLine(pending);
    }
    return status;
}

int answerOnce(Output &output, std::string_view command, const Answer &answer)
{
    if (answer.status == Success) {
        output.line(answer.text);
    } else {
        output.error(command, answer.error);
    }
    return answer.status;
}

std::string joined(const QStringList &words, const char *separator)
{
    return words.join(QString::fromLatin1(separator)).toStdString();
}

// The parser of one command: --help, and for encode its three options.
struct CommandParser
{
    QCommandLineParser parser;
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") } };
    QCommandLineOption bands { QStringLiteral("bands"), QString(), QStringLiteral("n") };
    QCommandLineOption tolerance { QStringLiteral("tolerance"), QString(), QStringLiteral("t") };
    QCommandLineOption tcr { QStringLiteral("tcr"), QString(), QStringLiteral("ppm") };

    explicit CommandParser(bool withEncodeOptions)
    {
        parser.addOption(help);
        if (withEncodeOptions) {
            parser.addOptions({ bands, tolerance, tcr });
        }
    }
};

std::string parseProblem(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString name = unknown.first();
        return "неизвестный ключ " + inQuotes((name.size() == 1 ? "-" : "--") + name.toStdString())
            + "; koltsemer " + arguments.value(1).toStdString() + " --help покажет ключи";
    }
    return "ключу " + inQuotes(arguments.last().toStdString())
        + " нужно значение; koltsemer encode --help покажет какое";
}

std::optional<int> bandCountOption(std::string_view text)
{
    if (text == "auto") {
        return resistor::autoBandCount;
    }
    if (text == "4" || text == "5" || text == "6") {
        return text.front() - '0';
    }
    return std::nullopt;
}

// A set option is read into `into`; a value `read` does not know is a usage error naming what the
// option takes.
template<typename Read>
bool readOption(const QCommandLineParser &parser, const QCommandLineOption &option, Read read,
    const char *allowed, int &into, Output &output)
{
    if (!parser.isSet(option)) {
        return true;
    }
    const std::string text = parser.value(option).toStdString();
    const std::optional<int> value = read(text);
    if (!value) {
        output.error("encode",
            "--" + option.names().constFirst().toStdString() + " " + inQuotes(text) + ": бывает "
                + allowed);
        return false;
    }
    into = *value;
    return true;
}

std::optional<EncodeOptions> encodeOptions(const CommandParser &command, Output &output)
{
    EncodeOptions options;
    const QCommandLineParser &parser = command.parser;
    const bool understood = readOption(parser, command.bands, bandCountOption, "auto, 4, 5 или 6",
                                options.bandCount, output)
        && readOption(parser, command.tolerance, resistor::tolerancePosition,
            "10%, 5%, 2%, 1%, 0,5%, 0,25%, 0,1%, 0,05% или 20% (без полосы)", options.tolerance,
            output)
        && readOption(parser, command.tcr, resistor::coefficientPosition,
            "100, 50, 25, 15, 10, 5 или 1 (ppm/K)", options.coefficient, output);
    if (!understood) {
        return std::nullopt;
    }
    return options;
}

int runCommand(const QStringList &arguments, std::FILE *in, Output &output)
{
    const std::string command = arguments.at(1).toStdString();
    const bool isEncode = command == "encode";
    CommandParser commandParser(isEncode);
    QCommandLineParser &parser = commandParser.parser;
    QStringList rest = arguments;
    rest.removeAt(1);
    if (!parser.parse(rest)) {
        output.error(command, parseProblem(parser, arguments));
        return UsageError;
    }
    if (parser.isSet(commandParser.help)) {
        output.write(std::string(isEncode          ? encodeHelp
                             : command == "decode" ? decodeHelp
                                                   : checkHelp)
            + (isEncode ? "" : coloursHelp));
        return Success;
    }
    const QStringList positional = parser.positionalArguments();
    const std::string mark = decimalMark();

    if (isEncode) {
        const auto options = encodeOptions(commandParser, output);
        if (!options) {
            return UsageError;
        }
        if (positional.isEmpty()) {
            return answerEachLine(in, output, command,
                [&](std::string_view line) { return encodeAnswer(line, *options); });
        }
        return answerOnce(output, command, encodeAnswer(joined(positional, " "), *options));
    }

    const bool isDecode = command == "decode";
    std::vector<std::string_view> words;
    if (positional.isEmpty()) {
        return answerEachLine(in, output, command, [&](std::string_view line) {
            splitWords(line, words);
            return isDecode ? decodeAnswer(words, mark) : checkAnswer(words, mark, " | ");
        });
    }
    const std::string text = joined(positional, " ");
    splitWords(text, words);
    return answerOnce(
        output, command, isDecode ? decodeAnswer(words, mark) : checkAnswer(words, mark, "\n"));
}

bool isCommand(std::string_view word)
{
    return std::find(std::begin(commands), std::end(commands), word) != std::end(commands);
}

bool isHelpOrVersion(std::string_view word)
{
    return word == "-h" || word == "--help" || word == "-?" || word == "-v" || word == "--version";
}

} // namespace

bool wantsCommandLine(int argc, char *argv[])
{
    if (argc < 2) {
        return false;
    }
    const std::string_view first = argv[1];
    return isHelpOrVersion(first) || (!first.empty() && first.front() != '-');
}

int run(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err)
{
    Output output(out, err);
    const std::string first = arguments.value(1).toStdString();
    if (isCommand(first)) {
        return runCommand(arguments, in, output);
    }
    if (first == "-h" || first == "--help" || first == "-?") {
        output.write(std::string(mainHelp) + "\n" + coloursHelp);
        return Success;
    }
    if (first == "-v" || first == "--version") {
        output.line("koltsemer " KOLTSEMER_VERSION);
        return Success;
    }
    output.error({},
        "неизвестная команда " + inQuotes(first)
            + "; бывают decode, encode и check, koltsemer --help покажет все");
    return UsageError;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
namespace {

bool waylandPluginInstalled()
{
    QStringList directories { QLibraryInfo::path(QLibraryInfo::PluginsPath) };
    directories
        += qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &directory : directories) {
        const QDir platforms(directory + QStringLiteral("/platforms"));
        if (!platforms.entryList({ QStringLiteral("*wayland*") }, QDir::Files).isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace
#endif

bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("DISPLAY")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && waylandPluginInstalled();
#else
    return true;
#endif
}

} // namespace commandLine
