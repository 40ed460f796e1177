// The built program on the command line, as a shell runs it: arguments and standard input in,
// exact standard output, standard error and exit status out; and the SMD codes the program prints
// for every value they can show, read back by the program.

#include "markings.h"
#include "value_text.h"
#include "version.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>

namespace {

const QString program = QStringLiteral(KOLTSEMER_PROGRAM);

struct Run
{
    QString out;
    QString err;
    int status;
};

Run run(
    const QStringList &arguments, const QByteArray &input, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit) {
        return { {}, QStringLiteral("did not finish normally"), -1 };
    }
    return { QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()), process.exitCode() };
}

QProcessEnvironment withLocale(const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    return environment;
}

// No way to a display: no platform chosen, no X, no Wayland.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = withLocale(QStringLiteral("ru_RU.UTF-8"));
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" }) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

} // namespace

struct CommandRow
{
    QStringList arguments;
    QByteArray input;
    QString out;
    QString err;
    int status;
    QString locale = QStringLiteral("ru_RU.UTF-8");
};
Q_DECLARE_METATYPE(CommandRow)

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commands_data();
    void commands();
    void help_data();
    void help();
    void noDisplay_data();
    void noDisplay();
    void qtOptionsReachQt();
    void failuresAreReported_data();
    void failuresAreReported();
    void everySmdCodeReadsBack();
};

void TestCommandLine::commands_data()
{
    QTest::addColumn<CommandRow>("row");
    const auto words
        = [](const char *text) { return QString::fromUtf8(text).split(QLatin1Char(' ')); };

    // decode: exactly the main window's result line.
    QTest::newRow("decode Russian names")
        << CommandRow { words("decode коричневый чёрный красный золотистый"), {},
               QStringLiteral("1 кОм   5%\n"), {}, 0 };
    QTest::newRow("decode English names and codes in any case")
        << CommandRow { words("decode Yellow VT gd SILVER"), {}, QStringLiteral("4,7 Ом   10%\n"),
               {}, 0 };
    QTest::newRow("decode with a point as the regional mark")
        << CommandRow { words("decode yellow violet gold silver"), {},
               QStringLiteral("4.7 Ом   10%\n"), {}, 0, QStringLiteral("C") };
    QTest::newRow("decode prefixes by the box rule")
        << CommandRow { words("decode с ч с"), {}, QStringLiteral("0,8 Ом   \n"), {}, 0 };
    QTest::newRow("decode: е for ё, capitals")
        << CommandRow { words("decode ЖЕЛ фиолетовый черный"), {}, QStringLiteral("47 Ом   \n"), {},
               0 };
    QTest::newRow("decode five bands, empty third box")
        << CommandRow { words("decode brown black - red brown"), {},
               QStringLiteral("10 кОм   1%\n"), {}, 0 };
    QTest::newRow("decode black third digit")
        << CommandRow { words("decode brown black black red brown"), {},
               QStringLiteral("10 кОм   1%\n"), {}, 0 };
    QTest::newRow("decode six bands") << CommandRow { words("decode brown black - red - red"), {},
        QStringLiteral("10 кОм     50 PPM/C\n"), {}, 0 };
    QTest::newRow("decode: colour with no place in its box") << CommandRow {
        words("decode gold black red"), {}, {},
        QStringLiteral("koltsemer decode: полоса 1 «gold»: «Золотистый» не бывает первой цифрой\n"),
        1
    };
    QTest::newRow("decode: no such colour") << CommandRow { words("decode red purple red"), {}, {},
        QStringLiteral("koltsemer decode: полоса 2 «purple»: нет такого цвета; допустимы "
                       "названия из списков окна, английские названия (black … white, "
                       "gold, silver) и коды BK … WH, GD, SR\n"),
        2 };
    QTest::newRow("decode: too few colours") << CommandRow { words("decode red red"), {}, {},
        QStringLiteral("koltsemer decode: нужно от 3 до 6 цветов, а дано 2: например "
                       "коричневый чёрный красный золотистый\n"),
        2 };
    QTest::newRow("decode lines of standard input") << CommandRow { words("decode"),
        "коричневый чёрный красный золотистый\r\nred red\n\nye,vt,rd\n",
        QStringLiteral("1 кОм   5%\n\n\n4,7 кОм   \n"),
        QStringLiteral("koltsemer decode: строка 2: нужно от 3 до 6 цветов, а дано 2: "
                       "например коричневый чёрный красный золотистый\n"),
        2 };

    // encode
    QTest::newRow("encode with tolerance")
        << CommandRow { { QStringLiteral("encode"), QStringLiteral("4,7 кОм"),
                            QStringLiteral("--tolerance"), QStringLiteral("5%") },
               {}, QStringLiteral("Жёлтый Фиолетовый Красный Золотистый\n"), {}, 0 };
    QTest::newRow("encode value in two words, five bands")
        << CommandRow { words("encode 4,7 кОм --bands 5 --tolerance 1"), {},
               QStringLiteral("Жёлтый Фиолетовый Чёрный Коричневый Коричневый\n"), {}, 0 };
    QTest::newRow("encode with a coefficient")
        << CommandRow { words("encode 10k --tcr 50 --tolerance 1%"), {},
               QStringLiteral("Коричневый Чёрный Чёрный Красный Коричневый Красный\n"), {}, 0 };
    QTest::newRow("encode zero-ohm link")
        << CommandRow { words("encode 0R"), {}, QStringLiteral("Чёрный\n"), {}, 0 };
    QTest::newRow("encode: cannot be shown") << CommandRow { words("encode 4K75 --bands 4"), {}, {},
        QStringLiteral("koltsemer encode: 4,75 кОм не показать четырьмя полосами: "
                       "ближайшие — 4,7 кОм и 4,8 кОм\n"),
        1 };
    QTest::newRow("encode: value not understood") << CommandRow { words("encode 4,7 кг"), {}, {},
        QStringLiteral("koltsemer encode: Непонятная единица «кг» в «4,7 кг»: допустимы "
                       "Ом, кОм, МОм, ГОм, мОм, Ω, R, K, M, G, например 4,7 кОм или 4K7\n"),
        2 };
    QTest::newRow("encode: negative is taken for an option")
        << CommandRow { words("encode -5"), {}, {},
               QStringLiteral("koltsemer encode: неизвестный ключ «-5»; koltsemer encode --help "
                              "покажет ключи\n"),
               2 };
    QTest::newRow("encode: band count") << CommandRow { words("encode 1k --bands 7"), {}, {},
        QStringLiteral("koltsemer encode: --bands «7»: бывает auto, 4, 5 или 6\n"), 2 };
    QTest::newRow("encode: tolerance") << CommandRow { words("encode 1k --tolerance 3%"), {}, {},
        QStringLiteral("koltsemer encode: --tolerance «3%»: бывает 10%, 5%, 2%, 1%, 0,5%, "
                       "0,25%, 0,1%, 0,05% или 20% (без полосы)\n"),
        2 };
    QTest::newRow("encode: option without its value")
        << CommandRow { words("encode 1k --tcr"), {}, {},
               QStringLiteral("koltsemer encode: ключу «--tcr» нужно значение; koltsemer encode "
                              "--help покажет какое\n"),
               2 };
    QTest::newRow("encode lines of standard input")
        << CommandRow { words("encode --tolerance 5%"), "4K7\n0R\n4,753k\n 1 МОм ",
               QStringLiteral("Жёлтый Фиолетовый Красный Золотистый\nЧёрный\n\nКоричневый "
                              "Чёрный Зелёный Золотистый\n"),
               QStringLiteral("koltsemer encode: строка 3: 4,753 кОм не показать ни четырьмя, "
                              "ни пятью полосами: ближайшие — 4,75 кОм и 4,76 кОм\n"),
               1 };

    // encodings that would read back as another resistor are refused, naming the remedy
    QTest::newRow("encode: three figures need a tolerance band")
        << CommandRow { words("encode 4K75"), {}, {},
               QStringLiteral("koltsemer encode: 4,75 кОм не показать четырьмя полосами, а у пяти "
                              "полос всегда есть полоса допуска — укажите допуск: --tolerance 1%; "
                              "четырьмя полосами ближайшие — 4,7 кОм и 4,8 кОм\n"),
               1 };
    QTest::newRow("encode: the largest value needs a tolerance band")
        << CommandRow { words("encode 999G"), {}, {},
               QStringLiteral("koltsemer encode: 999000 МОм не показать четырьмя полосами, а у "
                              "пяти полос всегда есть полоса допуска — укажите допуск: "
                              "--tolerance 1%; четырьмя полосами ближайшее — 99000 МОм\n"),
               1 };
    QTest::newRow("encode: five bands need a tolerance band")
        << CommandRow { words("encode 4K7 --bands 5"), {}, {},
               QStringLiteral("koltsemer encode: у пяти полос всегда есть полоса допуска — "
                              "укажите допуск: --tolerance 1%\n"),
               1 };
    QTest::newRow("encode: a coefficient means six bands and a tolerance band")
        << CommandRow { words("encode 4K7 --tcr 50"), {}, {},
               QStringLiteral("koltsemer encode: у шести полос всегда есть полоса допуска — "
                              "укажите допуск: --tolerance 1%\n"),
               1 };
    QTest::newRow("encode: six bands need a coefficient band")
        << CommandRow { words("encode 4K7 --bands 6 --tolerance 1%"), {}, {},
               QStringLiteral("koltsemer encode: у шести полос всегда есть полоса ТКС — укажите "
                              "ТКС: --tcr 50\n"),
               1 };
    QTest::newRow("decode reads a zero-ohm link back")
        << CommandRow { words("decode Чёрный"), {}, QStringLiteral("0 Ом   \n"), {}, 0 };
    QTest::newRow("check reads three bands as ±20%")
        << CommandRow { words("check Коричневый Чёрный Красный"), {},
               QStringLiteral("Номинал: 1 кОм\n"
                              "Диапазон: от 0,8 до 1,2 кОм\n"
                              "Ряд: входит в E6 (допуск 20%); есть в E3, E6, E12, E24, E48, E96, "
                              "E192\n"
                              "С другого конца: 200 Ом, не входит в E6\n"),
               {}, 0 };

    // one decimal mark in every text of an output, and every mark a locale uses is read back
    QTest::newRow("encode message with a point as the regional mark")
        << CommandRow { words("encode 4K75 --bands 4"), {}, {},
               QStringLiteral("koltsemer encode: 4.75 кОм не показать четырьмя полосами: "
                              "ближайшие — 4.7 кОм и 4.8 кОм\n"),
               1, QStringLiteral("C.UTF-8") };
    QTest::newRow("check with a point as the regional mark")
        << CommandRow { words("check brown black black black green"), {},
               QStringLiteral("Номинал: 100 Ом   0.5%\n"
                              "Диапазон: от 99.5 до 100.5 Ом\n"
                              "Ряд: входит в E192 (допуск 0.5%); есть в E3, E6, E12, E24, E48, "
                              "E96, E192\n"
                              "С другого конца: 500 Ом   1%, не входит в E96\n"),
               {}, 0, QStringLiteral("C.UTF-8") };
    QTest::newRow("encode reads the Arabic decimal mark")
        << CommandRow { { QStringLiteral("encode"), QStringLiteral("4٫7 кОм"),
                            QStringLiteral("--tolerance"), QStringLiteral("5%") },
               {}, QStringLiteral("Жёлтый Фиолетовый Красный Золотистый\n"), {}, 0,
               QStringLiteral("ar_EG.UTF-8") };

    // what is echoed is shown, never sent to the terminal raw
    QTest::newRow("encode: a line that is not UTF-8") << CommandRow { words("encode"),
        "4\xd0\n1k\n", QStringLiteral("\nКоричневый Чёрный Красный\n"),
        QStringLiteral("koltsemer encode: строка 1: текст не в UTF-8: «4\\xD0»\n"), 2 };
    QTest::newRow("encode: a control character")
        << CommandRow { words("encode"), "4\x10\n", QStringLiteral("\n"),
               QStringLiteral("koltsemer encode: строка 1: Непонятная единица «\\x10» в "
                              "«4\\x10»: допустимы Ом, кОм, МОм, ГОм, мОм, Ω, R, K, M, G, "
                              "например 4,7 кОм или 4K7\n"),
               2 };

    // check
    QTest::newRow("check a reading from the wrong end")
        << CommandRow { words("check brown red black black brown"), {},
               QStringLiteral("Номинал: 120 Ом   1%\n"
                              "Диапазон: от 118,8 до 121,2 Ом\n"
                              "Ряд: не входит в E96 (допуск 1%); ближайшие 118 Ом (−1,67%) и 121 "
                              "Ом (+0,83%); есть в E12, E24, E192\n"
                              "С другого конца: 10 кОм   1%, входит в E96; похоже, полосы "
                              "прочитаны не с того конца\n"),
               {}, 0 };
    QTest::newRow("check with no other end")
        << CommandRow { words("check жёлтый фиолетовый красный золотистый"), {},
               QStringLiteral("Номинал: 4,7 кОм   5%\n"
                              "Диапазон: от 4,465 до 4,935 кОм\n"
                              "Ряд: входит в E24 (допуск 5%); есть в E3, E6, E12, E24, E192\n"
                              "С другого конца: не читается — полоса 1 была бы «Золотистый», а "
                              "он не бывает первой цифрой\n"),
               {}, 0 };
    QTest::newRow("check: incomplete") << CommandRow { words("check red - black gold"), {}, {},
        QStringLiteral("koltsemer check: не выбрана полоса 2; проверка нужна полная\n"), 1 };
    QTest::newRow("check: five bands name every empty box")
        << CommandRow { words("check red - - - brown"), {}, {},
               QStringLiteral("koltsemer check: не выбраны полосы 2, 3, 4; проверка нужна "
                              "полная\n"),
               1 };
    QTest::newRow("check lines of standard input, one line each")
        << CommandRow { words("check"), "brown black black brown\n",
               QStringLiteral("Номинал: 10 Ом   1% | Диапазон: от 9,9 до 10,1 Ом | Ряд: входит "
                              "в E96 (допуск 1%); есть в E3, E6, E12, E24, E48, E96, E192 | С "
                              "другого конца: 10 Ом   1%, входит в E96\n"),
               {}, 0 };

    // smd
    QTest::newRow("smd three digits")
        << CommandRow { words("smd 472"), {}, QStringLiteral("4,7 кОм (три цифры)\n"), {}, 0 };
    QTest::newRow("smd: R as the point or EIA-96, on one line") << CommandRow { words("smd 10R"),
        {}, QStringLiteral("10 Ом (три цифры) или 1,24 Ом (EIA-96)\n"), {}, 0 };
    QTest::newRow("smd: Cyrillic Е, ohms first") << CommandRow { words("smd 47Е"), {},
        QStringLiteral("47 Ом (три цифры) или 3,01 МОм (EIA-96)\n"), {}, 0 };
    QTest::newRow("smd with a point as the regional mark") << CommandRow { words("smd 68X"), {},
        QStringLiteral("49.9 Ом (EIA-96)\n"), {}, 0, QStringLiteral("C") };
    QTest::newRow("smd several codes, one line each") << CommandRow { words("smd 01C 97A 4701"), {},
        QStringLiteral("10 кОм (EIA-96)\n\n4,7 кОм (четыре цифры)\n"),
        QStringLiteral("koltsemer smd: «97A»: в EIA-96 номера от 01 до 96\n"), 1 };
    QTest::newRow("smd: finer than a milliohm") << CommandRow { words("smd 1L5"), {}, {},
        QStringLiteral("koltsemer smd: «1L5» — 1,5 мОм: значений точнее 1 мОм программа не "
                       "знает\n"),
        1 };
    QTest::newRow("smd: not a code") << CommandRow { words("smd 4K7"), {}, {},
        QStringLiteral("koltsemer smd: «4K7» — не код SMD: бывают три цифры (472, 4R7), четыре "
                       "(4701, 10R0), EIA-96 (01C), мОм с L (47L) и перемычка (0)\n"),
        2 };
    QTest::newRow("smd lines of standard input") << CommandRow { words("smd"),
        "472\r\n10R\n\nxyz\n 68x \n0000\n",
        QStringLiteral("4,7 кОм (три цифры)\n10 Ом (три цифры) или 1,24 Ом (EIA-96)\n\n\n49,9 Ом "
                       "(EIA-96)\n0 Ом (перемычка)\n"),
        QStringLiteral("koltsemer smd: строка 4: «xyz» — не код SMD: бывают три цифры (472, 4R7), "
                       "четыре (4701, 10R0), EIA-96 (01C), мОм с L (47L) и перемычка (0)\n"),
        2 };
    QTest::newRow("encode --smd") << CommandRow { words("encode 4K7 --smd"), {},
        QStringLiteral("три цифры: 472; четыре цифры: 4701; EIA-96: нет, не из ряда E96\n"), {},
        0 };
    QTest::newRow("encode --smd, milliohms") << CommandRow { words("encode 47 мОм --smd"), {},
        QStringLiteral("три цифры: нет, точнее 10 мОм; четыре цифры: R047; EIA-96: нет, не из "
                       "ряда E96; мОм с L: 47L 47L0\n"),
        {}, 0 };
    QTest::newRow("encode --smd: no code shows it") << CommandRow { words("encode 4123 --smd"), {},
        {},
        QStringLiteral("koltsemer encode: 4,123 кОм не показать кодом SMD: три цифры: нет, больше "
                       "двух значащих цифр; четыре цифры: нет, больше трёх значащих цифр; EIA-96: "
                       "нет, не из ряда E96\n"),
        1 };
    QTest::newRow("encode --smd takes no band options")
        << CommandRow { words("encode 1k --smd --tolerance 1%"), {}, {},
               QStringLiteral("koltsemer encode: --smd не сочетается с --bands, --tolerance и "
                              "--tcr: у кода SMD нет полос\n"),
               2 };
    QTest::newRow("encode --smd lines of standard input")
        << CommandRow { words("encode --smd"), "10\n0\n4,7 кг\n",
               QStringLiteral("три цифры: 100 10R; четыре цифры: 10R0; EIA-96: 01X 01S\n"
                              "три цифры: нет, ноль — это перемычка; четыре цифры: нет, ноль — "
                              "это перемычка; EIA-96: нет, ноль — это перемычка; перемычка: 0 00 "
                              "000 0000\n\n"),
               QStringLiteral("koltsemer encode: строка 3: Непонятная единица «кг» в «4,7 кг»: "
                              "допустимы Ом, кОм, МОм, ГОм, мОм, Ω, R, K, M, G, например 4,7 кОм "
                              "или 4K7\n"),
               2 };

    // the program
    QTest::newRow("version") << CommandRow { words("--version"), {},
        QStringLiteral("koltsemer " KOLTSEMER_VERSION "\n"), {}, 0 };
    QTest::newRow("unknown command") << CommandRow { words("decdoe red red red"), {}, {},
        QStringLiteral("koltsemer: неизвестная команда «decdoe»; бывают decode, encode, "
                       "check и smd, koltsemer --help покажет все\n"),
        2 };
}

void TestCommandLine::commands()
{
    QFETCH(CommandRow, row);

    const Run result = run(row.arguments, row.input, withLocale(row.locale));
    QCOMPARE(result.err, row.err);
    QCOMPARE(result.out, row.out);
    QCOMPARE(result.status, row.status);
}

void TestCommandLine::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("program") << QStringList { QStringLiteral("--help") }
                             << QStringLiteral("Использование: koltsemer [КОМАНДА [АРГУМЕНТЫ…]]");
    QTest::newRow("decode") << QStringList { QStringLiteral("decode"), QStringLiteral("-h") }
                            << QStringLiteral("Использование: koltsemer decode [ЦВЕТ…]");
    QTest::newRow("encode")
        << QStringList { QStringLiteral("encode"), QStringLiteral("--help") }
        << QStringLiteral("Использование: koltsemer encode [ЗНАЧЕНИЕ] [--bands auto|4|5|6] "
                          "[--tolerance ДОПУСК]");
    QTest::newRow("smd") << QStringList { QStringLiteral("smd"), QStringLiteral("--help") }
                         << QStringLiteral("Использование: koltsemer smd [КОД…]");
}

void TestCommandLine::help()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    // Help needs no display either.
    const Run result = run(arguments, {}, withoutDisplay());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out.section(QLatin1Char('\n'), 0, 0), firstLine);
    QCOMPARE(result.status, 0);
}

void TestCommandLine::noDisplay_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("err");

    const QString none
        = QStringLiteral("koltsemer: нет дисплея, окну негде показаться; запустите "
                         "программу в графическом сеансе или см. koltsemer --help\n");
    QTest::newRow("nothing") << QString() << QString() << none;
    // Without Qt's Wayland plugin a Wayland display cannot be used.
    QTest::newRow("Wayland display, no plugin")
        << QStringLiteral("WAYLAND_DISPLAY") << QStringLiteral("wayland-0") << none;
    QTest::newRow("X display that cannot be reached")
        << QStringLiteral("DISPLAY") << QStringLiteral(":77")
        << QStringLiteral("koltsemer: не удалось подключиться к дисплею «:77»; проверьте, что "
                          "графический сеанс запущен и переменная DISPLAY верна, или см. "
                          "koltsemer --help\n");
}

void TestCommandLine::noDisplay()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, err);

    const QDir platforms(
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (variable == QLatin1String("WAYLAND_DISPLAY")
        && !platforms.entryList({ QStringLiteral("*wayland*") }, QDir::Files).isEmpty()) {
        QSKIP("Qt's Wayland plugin is installed here");
    }
    QProcessEnvironment environment = withoutDisplay();
    if (!variable.isEmpty()) {
        environment.insert(variable, value);
    }
    const Run result = run({}, {}, environment);
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.status, 1);
}

// Qt's own options reach Qt: a platform chosen on the command line opens the window there.
void TestCommandLine::qtOptionsReachQt()
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(program, { QStringLiteral("-platform"), QStringLiteral("offscreen") });
    QVERIFY(process.waitForStarted());
    QVERIFY2(!process.waitForFinished(3000), process.readAllStandardError().constData());
    process.kill();
    process.waitForFinished();
}

void TestCommandLine::failuresAreReported_data()
{
    // Run by sh with the program as $0; each script echoes the program's exit status.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("err");

    const QString cannotWrite = QStringLiteral("koltsemer: не удалось записать результат: ");
    QTest::newRow("output to a full device")
        << QStringLiteral("\"$0\" decode brown black red gold >/dev/full; echo \"status $?\" >&2")
        << cannotWrite;
    QTest::newRow("output closed")
        << QStringLiteral("\"$0\" decode brown black red gold >&-; echo \"status $?\" >&2")
        << cannotWrite;
    QTest::newRow("broken pipe, SIGPIPE ignored")
        << QStringLiteral("trap '' PIPE; { yes 'brown black red gold' 2>/dev/null | \"$0\" decode; "
                          "echo \"status $?\" >&2; } | head -n 1 >/dev/null")
        << cannotWrite;
    QTest::newRow("standard input that cannot be read")
        << QStringLiteral("\"$0\" decode < /; echo \"status $?\" >&2")
        << QStringLiteral("koltsemer decode: не удалось прочитать стандартный ввод: ");
}

// Every failure is one line on standard error and an exit status of its own, never success.
void TestCommandLine::failuresAreReported()
{
    QFETCH(QString, script);
    QFETCH(QString, err);

    QProcess process;
    process.setProcessEnvironment(withLocale(QStringLiteral("ru_RU.UTF-8")));
    process.start(QStringLiteral("sh"), { QStringLiteral("-c"), script, program });
    QVERIFY(process.waitForFinished(20000));
    const QString error = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(error.startsWith(err), qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("\nstatus 3\n")), qPrintable(error));
    QCOMPARE(error.count(QLatin1Char('\n')), 2);
}

struct WrittenCode
{
    resistor::Milliohms value;
    QString scheme;
    QString code;
};

// Every value of one to three significant figures, and zero, typed as the window writes it, goes
// through encode --smd; every code printed goes through smd, whose answer must hold the value under
// the same scheme.
void TestCommandLine::everySmdCodeReadsBack()
{
    std::vector<resistor::Milliohms> values { 0 };
    QByteArray valueLines;
    for (resistor::Milliohms figures = 1; figures <= 999; ++figures) {
        for (resistor::Milliohms value = figures; value <= resistor::maximumValue && figures % 10;
             value *= 10) {
            values.push_back(value);
        }
    }
    for (const resistor::Milliohms value : values) {
        valueLines += resistor::valueText(value, ",") + "\n";
    }
    const QProcessEnvironment russian = withLocale(QStringLiteral("ru_RU.UTF-8"));
    const Run encoded
        = run({ QStringLiteral("encode"), QStringLiteral("--smd") }, valueLines, russian);
    QCOMPARE(encoded.err, QString());
    const QStringList codeLines = encoded.out.split(QLatin1Char('\n'));
    QCOMPARE(codeLines.size(), static_cast<qsizetype>(values.size()) + 1);

    std::vector<WrittenCode> written;
    QByteArray codeInput;
    const QString separator = QStringLiteral(": ");
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (const QString &scheme :
            codeLines[static_cast<qsizetype>(i)].split(QStringLiteral("; "))) {
            const QString codes = scheme.section(separator, 1);
            if (codes.startsWith(QStringLiteral("нет, "))) {
                continue;
            }
            for (const QString &code : codes.split(QLatin1Char(' '))) {
                written.push_back({ values[i], scheme.section(separator, 0, 0), code });
                codeInput += code.toUtf8() + "\n";
            }
        }
    }
    const Run read = run({ QStringLiteral("smd") }, codeInput, russian);
    QCOMPARE(read.err, QString());
    QCOMPARE(read.status, 0);
    const QStringList answers = read.out.split(QLatin1Char('\n'));
    QCOMPARE(answers.size(), static_cast<qsizetype>(written.size()) + 1);

    int mismatches = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const QStringList readings
            = answers[static_cast<qsizetype>(i)].split(QStringLiteral(" или "));
        const bool found
            = std::any_of(readings.begin(), readings.end(), [&](const QString &reading) {
                  const resistor::ParsedValue value = resistor::parseValue(
                      reading.section(QStringLiteral(" ("), 0, 0).toStdString());
                  return value.ok() && *value.value == written[i].value
                      && reading.section(QStringLiteral(" ("), 1)
                      == written[i].scheme + QLatin1Char(')');
              });
        if (!found && ++mismatches <= 10) {
            qWarning() << written[i].code << "written for"
                       << QString::fromStdString(resistor::valueText(written[i].value, ","))
                       << "reads as" << answers[static_cast<qsizetype>(i)];
        }
    }
    qInfo("%zu values written as %zu codes by encode --smd, read back by smd; %d mismatches",
        values.size(), written.size(), mismatches);
    QCOMPARE(mismatches, 0);
}

QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_command_line.moc"
