// The colour table against what is written elsewhere: the lists of the window designs, and the
// words that name a colour, each of which must name one colour only.

#include "colour_words.h"
#include "encoding.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <QXmlStreamReader>

#include <set>
#include <string>

using namespace resistor;

Q_DECLARE_METATYPE(resistor::BoxRole)

namespace {

// The items of every colour box of a design, by the box's object name.
QMap<QString, QStringList> colourBoxItems(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QMap<QString, QStringList> boxes;
    QXmlStreamReader xml(&file);
    QString box;
    int depth = 0;
    int boxDepth = -1;
    bool inItem = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const auto name = xml.name();
            if (name == u"widget"
                && xml.attributes().value(QStringLiteral("class")) == u"ColourBox") {
                box = xml.attributes().value(QStringLiteral("name")).toString();
                boxDepth = depth;
                boxes.insert(box, {});
            } else if (name == u"item" && depth == boxDepth + 1) {
                inItem = true;
            } else if (name == u"string" && inItem) {
                boxes[box] << xml.readElementText();
                --depth;
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == u"item") {
                inItem = false;
            }
            if (depth-- == boxDepth) {
                boxDepth = -1;
            }
        }
    }
    return xml.hasError() ? QMap<QString, QStringList>() : boxes;
}

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

class TestColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designedBoxesHoldTheTableLists();
    void everyWordNamesOneColour();
    void typedWordsReadAsTheirColour_data();
    void typedWordsReadAsTheirColour();
};

// The main window is designed with four bands; its fifth and sixth boxes hold what they hold in
// six bands. A list written into a design must be the table's, position for position.
void TestColours::designedBoxesHoldTheTableLists()
{
    const QMap<QString, QStringList> boxes
        = colourBoxItems(QStringLiteral(KOLTSEMER_RESOURCES "/main_window.ui"));
    QCOMPARE(boxes.size(), 6);
    for (int number = 1; number <= 6; ++number) {
        const std::size_t index = std::size_t(number - 1);
        const BoxRole role = number <= 4 ? boxRoles(4)[index] : boxRoles(6)[index];
        QStringList expected;
        for (const Colour colour : roleColours(role)) {
            expected << qt(colourName(colour));
        }
        QCOMPARE(boxes.value(QStringLiteral("cb%1").arg(number)), expected);
    }
    // No other design lists colours of its own.
    const QDir resources(QStringLiteral(KOLTSEMER_RESOURCES));
    for (const QString &design : resources.entryList({ QStringLiteral("*.ui") })) {
        if (design != QStringLiteral("main_window.ui")) {
            QVERIFY2(colourBoxItems(resources.filePath(design)).isEmpty(), qPrintable(design));
        }
    }
}

// A word shared by two colours would read as whichever comes first, without a word of warning.
void TestColours::everyWordNamesOneColour()
{
    std::set<std::string> words;
    std::set<std::string> adjectives;
    for (const ColourFacts &facts : colourTable) {
        for (const std::string_view word :
            { facts.name, facts.english, facts.otherEnglish, facts.code }) {
            if (!word.empty()) {
                QVERIFY2(words.insert(folded(word)).second, std::string(word).c_str());
            }
        }
        QVERIFY2(adjectives.insert(std::string(facts.adjective)).second,
            std::string(facts.adjective).c_str());
        QCOMPARE(colourOfWord(folded(facts.name)), facts.colour);
        QCOMPARE(colourName(facts.colour), facts.name);
    }
    QCOMPARE(colourOfWord(folded("Зелённый")), Colour::None);
    QCOMPARE(colourName(Colour::None), std::string_view());
}

void TestColours::typedWordsReadAsTheirColour_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<BoxRole>("role");
    QTest::addColumn<int>("position");

    QTest::newRow("capitals and Ё") << QStringLiteral("ЖЁЛТЫЙ") << BoxRole::Multiplier << 6;
    QTest::newRow("е for ё, a beginning") << QStringLiteral("зеле") << BoxRole::Tolerance << 4;
    QTest::newRow("black as the third digit")
        << QStringLiteral("Черн") << BoxRole::ThirdDigit << -1;
    QTest::newRow("English") << QStringLiteral("Violet") << BoxRole::Coefficient << 5;
    QTest::newRow("the other spelling") << QStringLiteral("gray") << BoxRole::Tolerance << 7;
    QTest::newRow("code") << QStringLiteral("BN") << BoxRole::SecondDigit << 1;
}

void TestColours::typedWordsReadAsTheirColour()
{
    QFETCH(QString, word);
    QFETCH(BoxRole, role);
    QFETCH(int, position);
    const colourWords::BoxColour read = colourWords::boxColour(word.toStdString(), role);
    QCOMPARE(read.match, colourWords::WordMatch::Found);
    QCOMPARE(read.position, position);
}

QTEST_GUILESS_MAIN(TestColours)
#include "tst_colours.moc"
