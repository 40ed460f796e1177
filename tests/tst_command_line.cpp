// The built program on the command line, as a shell runs it: arguments and standard input in,
// exact standard output, standard error and exit status out.

#include "version.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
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

// Windows programs end their lines with CR LF; the rows hold lines.
QString linesOf(const QByteArray &output)
{
    QString text = QString::fromUtf8(output);
#ifdef Q_OS_WIN
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return text;
}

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
    return { linesOf(process.readAllStandardOutput()), linesOf(process.readAllStandardError()),
        process.exitCode() };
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
    QTest::newRow("check: incomplete") << CommandRow { words("check red red -"), {}, {},
        QStringLiteral("koltsemer check: не выбраны полосы 3, 4; проверка нужна полная\n"), 1 };
    QTest::newRow("check lines of standard input, one line each")
        << CommandRow { words("check"), "brown black black brown\n",
               QStringLiteral("Номинал: 10 Ом   1% | Диапазон: от 9,9 до 10,1 Ом | Ряд: входит "
                              "в E96 (допуск 1%); есть в E3, E6, E12, E24, E48, E96, E192 | С "
                              "другого конца: 10 Ом   1%, входит в E96\n"),
               {}, 0 };

    // the program
    QTest::newRow("version") << CommandRow { words("--version"), {},
        QStringLiteral("koltsemer " KOLTSEMER_VERSION "\n"), {}, 0 };
    QTest::newRow("unknown command") << CommandRow { words("decdoe red red red"), {}, {},
        QStringLiteral("koltsemer: неизвестная команда «decdoe»; бывают decode, encode и "
                       "check, koltsemer --help покажет все\n"),
        2 };
}

void TestCommandLine::commands()
{
    QFETCH(CommandRow, row);

#ifdef Q_OS_WIN
    // Windows takes the decimal mark from the user's regional settings, whatever LC_ALL says.
    const QLocale rowLocale(
        row.locale == QStringLiteral("C") ? QLocale::c() : QLocale(QLocale::Russian));
    if (rowLocale.decimalPoint() != QLocale::system().decimalPoint()) {
        QSKIP("the row's decimal mark is not the one of the regional settings");
    }
#endif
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
    QTest::addColumn<QString>("waylandDisplay");

    QTest::newRow("nothing") << QString();
    // Without Qt's Wayland plugin a Wayland display cannot be used.
    QTest::newRow("Wayland display, no plugin") << QStringLiteral("wayland-0");
}

void TestCommandLine::noDisplay()
{
    QFETCH(QString, waylandDisplay);

#ifdef Q_OS_WIN
    QSKIP("Windows always has a display");
#endif
    const QDir platforms(
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (!waylandDisplay.isEmpty()
        && !platforms.entryList({ QStringLiteral("*wayland*") }, QDir::Files).isEmpty()) {
        QSKIP("Qt's Wayland plugin is installed here");
    }
    QProcessEnvironment environment = withoutDisplay();
    if (!waylandDisplay.isEmpty()) {
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    }
    const Run result = run({}, {}, environment);
    QCOMPARE(result.err,
        QStringLiteral("koltsemer: нет дисплея, окну негде показаться; запустите программу в "
                       "графическом сеансе или см. koltsemer --help\n"));
    QCOMPARE(result.out, QString());
    QCOMPARE(result.status, 1);
}

QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_command_line.moc"
