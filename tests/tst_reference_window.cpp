// The reference window as the user meets it: what each menu command shows after every way of
// closing, where the focus lands, what Enter and Esc do, the decoding table line for line, the
// picture's transparent background and the window's place between openings.

#include "dopolnenie.h"
#include "modal_testing.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QWindow>

#include <memory>

namespace {

const QString tableCaption = QStringLiteral("Таблица расшифровки");
const QString pictureCaption = QStringLiteral("Откуда считать полосы");
const QString pictureHeading = QStringLiteral("Полосы считаем от той, которая расположенна ближе к "
                                              "выводу или в два раза толще остальных");

// Panel2 lies over Image1, so the picture is seen only while Panel2 is not.
QStringList seen(const TForm2 &window)
{
    const auto *heading = window.findChild<QLabel *>(QStringLiteral("StaticText1"));
    QStringList parts = { QStringLiteral("caption ") + window.windowTitle() };
    if (heading->isVisible()) {
        parts << QStringLiteral("heading ") + heading->text();
    }
    if (window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->isVisible()) {
        parts << QStringLiteral("memo");
    }
    if (window.findChild<QLabel *>(QStringLiteral("Image1"))->isVisible()
        && !window.findChild<QWidget *>(QStringLiteral("Panel2"))->isVisible()) {
        parts << QStringLiteral("picture");
    }
    return parts;
}

QStringList expectedView(const QString &view)
{
    if (view == QLatin1String("table")) {
        return { QStringLiteral("caption ") + tableCaption,
            QStringLiteral("heading ") + tableCaption, QStringLiteral("memo") };
    }
    return { QStringLiteral("caption ") + pictureCaption,
        QStringLiteral("heading ") + pictureHeading, QStringLiteral("picture") };
}

QPushButton *okButton(TForm2 &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("Button1"));
}

// One opening: the view, then the actions, e.g. "table tab closebox"; seen is what the user sees
// as the window comes up.
Opening openView(TForm2 &window, const QString &script, QStringList *seenOnOpening = nullptr)
{
    const QStringList words = script.split(QLatin1Char(' '));
    const auto show = [&] {
        if (words.first() == QLatin1String("table")) {
            window.showTableView();
        } else {
            window.showPictureView();
        }
    };
    return openWindow(&window, okButton(window), words.mid(1), show, [&] {
        if (seenOnOpening) {
            *seenOnOpening = seen(window);
        }
    });
}

// The table as it is meant to read, built from its rules rather than copied: value rows are a
// double quote, a TAB, the colour name padded to 12 characters, "= " and the value, with one more
// space after a 0; rules are a space and a run of hyphens.
QStringList expectedTable()
{
    const QString prefix = QStringLiteral("\"\t");
    const auto row = [&](const QString &name, const QString &value) {
        return prefix + name.leftJustified(12) + QStringLiteral("= ") + value
            + (value == QLatin1String("0") ? QStringLiteral(" ") : QString());
    };
    const auto rows = [&](const QStringList &names, const QStringList &values) {
        QStringList lines;
        for (int i = 0; i < names.size(); ++i) {
            lines << row(names.at(i), values.at(i));
        }
        return lines;
    };
    const auto rule = [](int length) { return QStringLiteral(" ") + QString(length, u'-'); };
    const QStringList ten = { "Чёрный", "Коричневый", "Красный", "Оранжевый", "Жёлтый", "Зелённый",
        "Голубой", "Фиолетовый", "Серый", "Белый" };
    const QStringList digitTens
        = rows(ten, { "0", "10", "20", "30", "40", "50", "60", "70", "80", "90" });
    const QStringList digits = rows(ten, { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" });
    // Grey and white as the evaluation uses them: x 100 000 000 and x 1 000 000 000.
    const QStringList multipliers
        = rows({ "Чёрный", "Коричневый", "Красный", "Оранжевый", "Жёлтый", "Зелённый", "Голубой",
                   "Фиолетовый", "Серый", "Белый", "Золотистый", "Серебристый" },
            { "1", "10", "100", "1000", "10000", "100000", "1000000", "10000000", "100000000",
                "1000000000", "0.1", "0.01" });
    const QStringList tolerances
        = rows({ "Коричневый", "Красный", "Зелённый", "Голубой", "Фиолетовый", "Серый",
                   "Золотистый", "Серебристый", "Нет полосы" },
            { "1", "2", "0.5", "0.25", "0.10", "0.05", "5", "10", "20" });
    const QStringList units = { prefix + "If Total >= 1000000  ", prefix + "Then Total = Total / ",
        "1000000 ", prefix + "Total (Meg)", prefix, prefix + "If Total >= 1000 ",
        prefix + "Then Total = Total / 1000", prefix + "Total (k)", prefix,
        prefix + "Else Total = Total", prefix + "Total ( )" };

    QStringList table = { "", "Формулы для резисторов с 4, 5 и 6 ", "полосами", "", "",
        " Резисторы с четырьмя цветными ", "полосами", "" };
    table << " Первая полоса" << rule(11) << digitTens << "";
    table << " Вторая полоса" << rule(12) << digits << "";
    table << " Третья полоса (Множитель)" << rule(22) << multipliers << "";
    table << " Четвёртая полоса (Допуск %)" << rule(24) << tolerances << " ";
    table << "Формула для резисторов с "
          << "четырьмя полосами" << rule(35);
    table << prefix + "(Первая полоса + Вторая "
          << "полоса) * Третья полоса = Total"
          << "";
    table << units << ""
          << ""
          << "";
    table << " Резисторы с 5 и 6 полосами"
          << "";
    table << " Первая полоса" << rule(11)
          << rows(ten, { "0", "100", "200", "300", "400", "500", "600", "700", "800", "900" }) << ""
          << "";
    table << " Вторая полоса" << rule(12) << digitTens << "";
    table << "Третья полоса" << rule(11) << digits << "\t"
          << "";
    table << "Четвёртая полоса (Множитель)" << rule(23) << multipliers << " "
          << "";
    table << " Пятая полоса (Допуск %)" << rule(23) << tolerances << "\t"
          << "";
    table << " Шестая полоса (ТКС PPM/°C)" << rule(42)
          << QStringLiteral("\"") + QString(14, u' ') + "Коричневый  = 100"
          << rows({ "Красный", "Оранжевый", "Жёлтый", "Голубой", "Фиолетовый", "Белый" },
                 { "50", "15", "25", "10", "5", "1" })
          << "\t"
          << "\t";
    table << "Формула для резисторов с 5 и 6 "
          << "полосами" << rule(39);
    table << prefix + "(Первая полоса + Вторая "
          << "полоса + Третья полоса) * "
          << "Четвёртая полоса = Total"
          << "";
    table << units << " "
          << "";
    return table;
}

} // namespace

class TestReferenceWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachOpeningShowsItsOwnView_data();
    void eachOpeningShowsItsOwnView();
    void focusOnOpening_data();
    void focusOnOpening();
    void enterAndEsc_data();
    void enterAndEsc();
    void tableText();
    void pictureIsTransparent();
    void keepsItsPlace();

private:
    std::unique_ptr<QWidget> m_mainWindow;
    TForm2 *m_window = nullptr;
};

void TestReferenceWindow::init()
{
    // The main window only owns and places the reference window here; it is never shown.
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->setGeometry(100, 80, 425, 241);
    m_window = new TForm2(m_mainWindow.get());
}

void TestReferenceWindow::cleanup()
{
    m_mainWindow.reset();
}

void TestReferenceWindow::eachOpeningShowsItsOwnView_data()
{
    QTest::addColumn<QStringList>("openings");
    QTest::newRow("table, close box, picture") << QStringList { "table closebox", "picture ok" };
    QTest::newRow("picture, Ок, table") << QStringList { "picture ok", "table ok" };
    QTest::newRow("picture, close box, picture")
        << QStringList { "picture closebox", "picture closebox" };
    QTest::newRow("table, Ок, table, close box, picture, Ок, table")
        << QStringList { "table ok", "table closebox", "picture ok", "table closebox" };
}

void TestReferenceWindow::eachOpeningShowsItsOwnView()
{
    QFETCH(QStringList, openings);
    for (const QString &script : openings) {
        QStringList view;
        const Opening opening = openView(*m_window, script, &view);
        QCOMPARE(view, expectedView(script.section(QLatin1Char(' '), 0, 0)));
        QCOMPARE(opening.afterActions, QStringList { "closed" });
        QCOMPARE(opening.result, int(QDialog::Accepted));
    }
    QCOMPARE(windowsOf<TForm2>(), 1);
}

void TestReferenceWindow::focusOnOpening_data()
{
    QTest::addColumn<QStringList>("openings");
    QTest::addColumn<QStringList>("focus");
    QTest::newRow("first table view")
        << QStringList { "table closebox" } << QStringList { "Memo1" };
    QTest::newRow("first picture view")
        << QStringList { "picture closebox" } << QStringList { "Button1" };
    QTest::newRow("the memo's focus is not kept")
        << QStringList { "table closebox", "table closebox" } << QStringList { "Memo1", "Memo1" };
    QTest::newRow("Ок reached by Tab keeps the focus") << QStringList { "table tab closebox",
        "table closebox" } << QStringList { "Memo1", "Button1" };
    QTest::newRow("Ок clicked keeps the focus")
        << QStringList { "table ok", "table ok" } << QStringList { "Memo1", "Button1" };
    QTest::newRow("Ок of the picture view keeps the focus") << QStringList { "picture closebox",
        "table closebox" } << QStringList { "Button1", "Button1" };
}

void TestReferenceWindow::focusOnOpening()
{
    QFETCH(QStringList, openings);
    QFETCH(QStringList, focus);
    QStringList focused;
    for (const QString &script : openings) {
        focused << openView(*m_window, script).focus;
    }
    QCOMPARE(focused, focus);
}

void TestReferenceWindow::enterAndEsc_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("afterActions");
    QTest::newRow("memo keeps Enter, Esc closes nothing, Enter on Ок closes")
        << "table esc enter tab enter" << QStringList { "open", "open", "open", "closed" };
    QTest::newRow("picture view: Esc closes nothing, Enter on Ок closes")
        << "picture esc enter" << QStringList { "open", "closed" };
}

void TestReferenceWindow::enterAndEsc()
{
    QFETCH(QString, script);
    QFETCH(QStringList, afterActions);
    const Opening opening = openView(*m_window, script);
    QCOMPARE(opening.afterActions, afterActions);
    QCOMPARE(opening.result, int(QDialog::Accepted));
}

void TestReferenceWindow::tableText()
{
    openView(*m_window, QStringLiteral("table ok"));
    const QTextDocument *document
        = m_window->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->document();
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    const QStringList expected = expectedTable();
    QCOMPARE(lines.size(), 184);
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(lines.at(i) == expected.at(i),
            qPrintable(QStringLiteral("line %1: \"%2\", expected \"%3\"")
                           .arg(i + 1)
                           .arg(lines.at(i), expected.at(i))));
    }
}

// Where the bitmap has its background colour the window's face shows through; elsewhere the
// drawing is seen as it is.
void TestReferenceWindow::pictureIsTransparent()
{
    const QImage source
        = QImage(QStringLiteral(":/band_order.bmp")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(source.size(), QSize(211, 255));
    const QRgb background = source.pixel(0, source.height() - 1);
    QCOMPARE(QColor(background), QColor(Qt::white));

    QImage shown;
    QRgb face = 0;
    whileOpen(m_window, [&] {
        const QWidget *picture = m_window->findChild<QLabel *>(QStringLiteral("Image1"));
        shown = m_window->grab(picture->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        face = m_window->palette().color(QPalette::Window).rgb();
        act(m_window, okButton(*m_window), QStringLiteral("ok"));
    });
    m_window->showPictureView();

    QVERIFY(face != background);
    QCOMPARE(shown.size(), source.size());
    int transparent = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const bool clear = source.pixel(x, y) == background;
            transparent += clear ? 1 : 0;
            QCOMPARE(shown.pixel(x, y), clear ? face : source.pixel(x, y));
        }
    }
    QVERIFY(transparent > 0 && transparent < source.width() * source.height());
}

// Centred over the main window the first time; later wherever the user moved it.
void TestReferenceWindow::keepsItsPlace()
{
    QPoint centre;
    bool moved = false;
    whileOpen(m_window, [&] {
        centre = m_window->geometry().center();
        // A move by the user reaches the window through the window system.
        m_window->windowHandle()->setPosition(30, 20);
        moved = QTest::qWaitFor([&] { return m_window->geometry().topLeft() == QPoint(30, 20); });
        act(m_window, okButton(*m_window), QStringLiteral("ok"));
    });
    m_window->showTableView();
    QVERIFY(moved);
    QVERIFY2((centre - m_mainWindow->geometry().center()).manhattanLength() <= 2,
        qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));

    QPoint placed;
    whileOpen(m_window, [&] {
        placed = m_window->geometry().topLeft();
        act(m_window, okButton(*m_window), QStringLiteral("ok"));
    });
    m_window->showPictureView();
    QCOMPARE(placed, QPoint(30, 20));
}

QTEST_MAIN(TestReferenceWindow)
#include "tst_reference_window.moc"
