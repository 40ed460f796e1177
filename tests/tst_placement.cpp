// Where "Подбор" opens beside the main window, on the screens users have, with the frames a
// window manager puts round both windows: both wholly on the screen, side by side wherever the
// screen is wide enough for both (the main window moving along only as far as it must, and only
// sideways), otherwise over as few of its colour boxes as any place on the screen could manage.

#include "placement.h"

#include <QTest>

namespace {

// The main window's design: 425 × 241, boxes of 97 × 21 in three columns and two rows.
const QSize mainSize(425, 241);
// "Подбор" is as high as its design, or as the screen has room for with its frame.
const QSize finderDesign(480, 860);
const QList<QRect> boxesInMain = { { 8, 24, 97, 21 }, { 8, 72, 97, 21 }, { 156, 24, 97, 21 },
    { 156, 72, 97, 21 }, { 304, 24, 97, 21 }, { 304, 72, 97, 21 } };

struct Screen
{
    QRect available; // in logical pixels
    QMargins frame; // of both windows
};

int boxesCovered(const QRect &frame, const QList<QRect> &boxes)
{
    int covered = 0;
    for (const QRect &box : boxes) {
        covered += frame.intersects(box) ? 1 : 0;
    }
    return covered;
}

} // namespace

Q_DECLARE_METATYPE(Screen)

class TestPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void besideOrOverTheFewestBoxes_data();
    void besideOrOverTheFewestBoxes();
};

void TestPlacement::besideOrOverTheFewestBoxes_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<bool>("beside");

    const QMargins frame(1, 29, 1, 1);
    QTest::newRow("1366×768 with a panel") << Screen { { 0, 0, 1366, 740 }, frame } << true;
    QTest::newRow("1920×1080 at 150 %: 1280×720 with a panel")
        << Screen { { 0, 0, 1280, 692 }, frame } << true;
    QTest::newRow("1920×1080 at 125 %: 1536×864 with a panel")
        << Screen { { 0, 0, 1536, 836 }, frame } << true;
    QTest::newRow("2400×1600 at scale 2") << Screen { { 0, 0, 1200, 772 }, frame } << true;
    QTest::newRow("1920×1080") << Screen { { 0, 0, 1920, 1050 }, frame } << true;
    QTest::newRow("1280×1024, panel on the left")
        << Screen { { 48, 0, 1232, 1024 }, QMargins(4, 24, 4, 4) } << true;
    QTest::newRow("no frames") << Screen { { 0, 0, 1366, 768 }, QMargins() } << true;
    QTest::newRow("800×600: too narrow for both") << Screen { { 0, 0, 800, 600 }, frame } << false;
}

void TestPlacement::besideOrOverTheFewestBoxes()
{
    QFETCH(Screen, screen);
    QFETCH(bool, beside);

    // The main window centred, as it opens.
    QRect mainFrame(QPoint(), mainSize.grownBy(screen.frame));
    mainFrame.moveCenter(screen.available.center());
    const QPoint mainClient = mainFrame.topLeft() + QPoint(screen.frame.left(), screen.frame.top());
    QList<QRect> boxes;
    for (const QRect &box : boxesInMain) {
        boxes << box.translated(mainClient);
    }
    const QSize finderSize(finderDesign.width(),
        qMin(finderDesign.height(),
            screen.available.height() - screen.frame.top() - screen.frame.bottom()));
    const QSize frameSize = finderSize.grownBy(screen.frame);

    const Placement placement = besidePlacement(mainFrame, boxes, frameSize, screen.available);
    const QRect placed(placement.companion, frameSize);
    const QRect mainPlaced(placement.neighbour, mainFrame.size());
    QVERIFY(screen.available.contains(placed));
    QVERIFY(screen.available.contains(mainPlaced));
    QCOMPARE(!placed.intersects(mainPlaced), beside);
    QCOMPARE(mainPlaced.top(), mainFrame.top());
    if (beside) {
        // The main window moves only where neither side has room, and by less than that room
        // lacks.
        const int roomLeft = mainFrame.left() - screen.available.left();
        const int roomRight = screen.available.right() - mainFrame.right();
        const int moved = qAbs(mainPlaced.left() - mainFrame.left());
        if (qMax(roomLeft, roomRight) >= frameSize.width() + 8) {
            QCOMPARE(moved, 0);
        } else {
            QVERIFY(moved <= frameSize.width() + 8 - qMax(roomLeft, roomRight));
        }
        return;
    }
    QCOMPARE(mainPlaced, mainFrame);
    // No place on the screen covers fewer boxes.
    int fewest = boxes.size();
    for (int x = screen.available.left(); x + frameSize.width() - 1 <= screen.available.right();
         ++x) {
        for (int y = screen.available.top();
             y + frameSize.height() - 1 <= screen.available.bottom(); y += 4) {
            fewest = qMin(fewest, boxesCovered(QRect(QPoint(x, y), frameSize), boxes));
        }
    }
    QCOMPARE(boxesCovered(placed, boxes), fewest);
}

QTEST_APPLESS_MAIN(TestPlacement)

#include "tst_placement.moc"
