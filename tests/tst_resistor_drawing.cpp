// The resistor drawing rendered into images at scale 1 and 2: along a line through the body, the
// bands appear in their order and paint colours, and the gap before the tolerance band is the
// widest.

#include "resistor_drawing.h"

#include <QImage>
#include <QSet>
#include <QTest>

namespace {

struct Run
{
    QColor colour;
    int start;
    int end; // one past the last pixel
};

// Runs of pixels, along row y, whose colour is exactly one of the wanted colours.
QList<Run> colourRuns(const QImage &image, int y, const QList<QColor> &wanted)
{
    QList<Run> runs;
    for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (!wanted.contains(pixel)) {
            continue;
        }
        if (!runs.isEmpty() && runs.last().end == x && runs.last().colour == pixel) {
            ++runs.last().end;
        } else {
            runs.append({ pixel, x, x + 1 });
        }
    }
    return runs;
}

QImage render(ResistorDrawing &drawing, qreal scale)
{
    QImage image(drawing.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    drawing.render(&image);
    return image;
}

ResistorDrawing::Band band(const char *name, const char *meaning, bool tolerance = false)
{
    return { resistor::colourOfWord(resistor::folded(name)), QString::fromUtf8(meaning),
        tolerance };
}

} // namespace

class TestResistorDrawing : public QObject
{
    Q_OBJECT

private slots:
    void bandsInOrderWithTheToleranceApart_data();
    void bandsInOrderWithTheToleranceApart();
    void everyListColourHasItsPaint();
    void describesTheBandsInWords();
    void marksTheBandsToLookAtAgain_data();
    void marksTheBandsToLookAtAgain();
};

void TestResistorDrawing::bandsInOrderWithTheToleranceApart_data()
{
    QTest::addColumn<QList<ResistorDrawing::Band>>("bands");
    QTest::addColumn<qreal>("scale");
    const QList<ResistorDrawing::Band> four = { band("Жёлтый", "4"), band("Фиолетовый", "7"),
        band("Красный", "×100"), band("Золотистый", "5%", true) };
    // Neighbours of one colour must still show as two bands.
    const QList<ResistorDrawing::Band> six
        = { band("Коричневый", "1"), band("Чёрный", "0"), band("Чёрный", "0"),
              band("Красный", "×100"), band("Коричневый", "1%", true), band("Белый", "1 ppm") };
    for (qreal scale : { 1.0, 2.0 }) {
        QTest::addRow("four bands at scale %g", scale) << four << scale;
        QTest::addRow("six bands at scale %g", scale) << six << scale;
    }
}

void TestResistorDrawing::bandsInOrderWithTheToleranceApart()
{
    QFETCH(QList<ResistorDrawing::Band>, bands);
    QFETCH(qreal, scale);
    ResistorDrawing drawing;
    drawing.resize(448, 104);
    drawing.setBands(bands);
    const QImage image = render(drawing, scale);

    QList<QColor> colours;
    int tolerance = -1;
    for (int i = 0; i < bands.size(); ++i) {
        colours << ResistorDrawing::paintColour(bands[i].colour);
        if (bands[i].tolerance) {
            tolerance = i;
        }
    }
    // A line through the upper half of the body, clear of the leads.
    const QList<Run> runs = colourRuns(image, int(22 * scale), colours);
    QCOMPARE(runs.size(), bands.size());
    int widestGap = 0;
    int widestBefore = -1;
    for (int i = 0; i < runs.size(); ++i) {
        QCOMPARE(runs[i].colour, colours[i]);
        // Solid at its centre and several pixels wide, at either scale.
        QVERIFY(runs[i].end - runs[i].start >= 8 * scale);
        if (i > 0 && runs[i].start - runs[i - 1].end > widestGap) {
            widestGap = runs[i].start - runs[i - 1].end;
            widestBefore = i;
        }
    }
    QCOMPARE(widestBefore, tolerance);
    const int usualGap = runs[1].start - runs[0].end;
    QVERIFY2(widestGap >= 2 * usualGap, "the tolerance band stands apart");
}

void TestResistorDrawing::everyListColourHasItsPaint()
{
    const QStringList names = { "Серебристый", "Золотистый", "Чёрный", "Коричневый", "Красный",
        "Оранжевый", "Жёлтый", "Зелёный", "Голубой", "Фиолетовый", "Серый", "Белый" };
    QList<QRgb> paints;
    for (const QString &name : names) {
        const QColor paint = ResistorDrawing::paintColour(
            resistor::colourOfWord(resistor::folded(name.toStdString())));
        QVERIFY2(paint.isValid(), qPrintable(name));
        QVERIFY2(!paints.contains(paint.rgb()), qPrintable(name));
        paints << paint.rgb();
    }
    QVERIFY(!ResistorDrawing::paintColour(resistor::Colour::None).isValid());
}

void TestResistorDrawing::describesTheBandsInWords()
{
    ResistorDrawing drawing;
    drawing.setBands({ band("Жёлтый", "4"), band("Фиолетовый", "7"), band("Красный", "×100"),
        band("Золотистый", "5%", true) });
    QCOMPARE(drawing.accessibleDescription(),
        QStringLiteral("Полосы слева направо: Жёлтый (4), Фиолетовый (7), Красный (×100), "
                       "Золотистый (5%)"));
    drawing.setMarkedBands({ 2, 0 });
    QCOMPARE(drawing.accessibleDescription(),
        QStringLiteral("Полосы слева направо: Жёлтый (4), Фиолетовый (7), Красный (×100), "
                       "Золотистый (5%); отмечены полосы, цвет которых мог быть спутан: 1-я "
                       "(Жёлтый), 3-я (Красный)"));
    drawing.setMarkedBands({ 1 });
    QVERIFY(drawing.accessibleDescription().endsWith(
        QStringLiteral("; отмечена полоса, цвет которой мог быть спутан: 2-я (Фиолетовый)")));
    // New bands are another resistor: the marks were for the old one.
    drawing.setBands({ band("Коричневый", "1"), band("Чёрный", "0"), band("Красный", "×100") });
    QVERIFY(drawing.markedBands().isEmpty());
    QVERIFY(!drawing.accessibleDescription().contains(QStringLiteral("отмечен")));
}

void TestResistorDrawing::marksTheBandsToLookAtAgain_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QList<int>>("marked");
    for (qreal scale : { 1.0, 2.0 }) {
        QTest::addRow("with words, first and third, scale %g", scale)
            << false << QSize(448, 104) << scale << QList<int> { 0, 2 };
        QTest::addRow("compact, the tolerance band, scale %g", scale)
            << true << QSize(144, 32) << scale << QList<int> { 3 };
        QTest::addRow("compact, no marks, scale %g", scale)
            << true << QSize(144, 32) << scale << QList<int> {};
    }
}

// Every band is drawn inside the widget, and a mark stands below each marked band and no other.
void TestResistorDrawing::marksTheBandsToLookAtAgain()
{
    QFETCH(bool, compact);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    QFETCH(QList<int>, marked);
    ResistorDrawing drawing;
    drawing.setCompact(compact);
    drawing.resize(size);
    const QList<ResistorDrawing::Band> bands = { band("Жёлтый", "4"), band("Фиолетовый", "7"),
        band("Красный", "×100"), band("Золотистый", "5%", true) };
    drawing.setBands(bands);
    drawing.setMarkedBands(marked);
    const QImage image = render(drawing, scale);

    QList<QColor> colours;
    for (const ResistorDrawing::Band &each : bands) {
        colours << ResistorDrawing::paintColour(each.colour);
    }
    // The rows that cross every band, and the bands' centres on them.
    QList<int> bandRows;
    QList<Run> runs;
    for (int y = 0; y < image.height(); ++y) {
        const QList<Run> found = colourRuns(image, y, colours);
        if (found.size() == bands.size()) {
            bandRows << y;
            runs = found;
        }
    }
    QVERIFY(!bandRows.isEmpty());
    const QColor markColour(0xb0, 0x00, 0x00);
    QSet<int> markedFound;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != markColour) {
                continue;
            }
            QVERIFY2(y > bandRows.last(), "a mark stands under the body");
            int nearest = 0;
            for (int i = 1; i < runs.size(); ++i) {
                const auto distance
                    = [&](int k) { return qAbs(x - (runs[k].start + runs[k].end) / 2); };
                nearest = distance(i) < distance(nearest) ? i : nearest;
            }
            markedFound.insert(nearest);
        }
    }
    QCOMPARE(markedFound, QSet<int>(marked.begin(), marked.end()));
    QCOMPARE(drawing.markedBands(), marked);
}

QTEST_MAIN(TestResistorDrawing)
#include "tst_resistor_drawing.moc"
