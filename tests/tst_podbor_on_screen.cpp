// "Подбор" on the screens users have (CTest runs it on a 1366×768 screen, on 1920×1080 at 150 %
// and 125 %, and on 2400×1600 at scale 2): wholly inside the available area in every state and
// clear of the main window, its typing part in view, and holding its place and size while the
// user types.

#include "colour_box.h"
#include "network_panel.h"
#include "podbor.h"
#include "resist_unit.h"
#include "user_input.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

class TestPodborOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeAndStillWhileTyping_data();
    void wholeAndStillWhileTyping();

private:
    void readFromTheWrongEnd();
    void checkWhole(const char *when);

    std::unique_ptr<TForm1> m_form;
    TPodbor *m_podbor = nullptr;
};

void TestPodborOnScreen::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Every part of the check shown: a reading, its verdict, the readings a misread colour may
    // hide, the other end and the warning.
    readFromTheWrongEnd();
    QTest::keyClick(m_form.get(), Qt::Key_F, Qt::ControlModifier);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *podbor = qobject_cast<TPodbor *>(window)) {
            m_podbor = podbor;
        }
    }
    QVERIFY(m_podbor);
    QVERIFY(QTest::qWaitForWindowExposed(m_podbor));
    QVERIFY(m_podbor->findChild<QLabel *>(QStringLiteral("wrongEndWarning"))->isVisible());
    QVERIFY(m_podbor->findChild<QLabel *>(QStringLiteral("misreadLinks"))->isVisible());
}

void TestPodborOnScreen::cleanup()
{
    m_podbor = nullptr;
    m_form.reset();
}

// Brown, red, black, black, brown: 120 Ом outside E96, 10 кОм from the other end.
void TestPodborOnScreen::readFromTheWrongEnd()
{
    QTest::mouseClick(m_form->findChild<QRadioButton *>(QStringLiteral("rb2")), Qt::LeftButton);
    const std::pair<const char *, QString> boxes[]
        = { { "cb1", QStringLiteral("Ко") }, { "cb2", QStringLiteral("Кр") },
              { "cb4", QStringLiteral("Ч") }, { "cb5", QStringLiteral("Ко") } };
    for (const auto &[name, typed] : boxes) {
        auto *box = m_form->findChild<ColourBox *>(QLatin1String(name));
        box->setFocus();
        typeText(box->lineEdit(), typed);
    }
}

void TestPodborOnScreen::checkWhole(const char *when)
{
    const QRect available = m_podbor->screen()->availableGeometry();
    QVERIFY2(available.contains(m_podbor->frameGeometry()), when);
    // Beside the main window, which stays whole too: none of its controls is covered.
    QVERIFY2(available.contains(m_form->frameGeometry()), when);
    QVERIFY2(!m_podbor->frameGeometry().intersects(m_form->frameGeometry()), when);
    // The typing part is never scrolled or squeezed away; the lower part keeps a useful room.
    for (const char *name : { "valueEdit", "drawing", "resultText", "verdictText" }) {
        const auto *part = m_podbor->findChild<QWidget *>(QLatin1String(name));
        const QRect inWindow(part->mapTo(m_podbor, QPoint(0, 0)), part->size());
        QVERIFY2(m_podbor->rect().contains(inWindow), name);
        QVERIFY2(part->height() >= part->minimumSizeHint().height(), name);
    }
    const auto *lower = m_podbor->findChild<QScrollArea *>(QStringLiteral("lowerArea"));
    QVERIFY2(lower->viewport()->height() >= 100, when);
}

void TestPodborOnScreen::wholeAndStillWhileTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("networks");

    QTest::newRow("standard value") << "4K7" << false;
    QTest::newRow("outside the series: networks") << "4,4 кОм" << true;
    QTest::newRow("longest message")
        << QStringLiteral("4,7 ") + QString(120, QChar(0x0436)) + QStringLiteral(" жжж жжж жжж")
        << false;
    QTest::newRow("code with a second reading") << "472" << true;
}

void TestPodborOnScreen::wholeAndStillWhileTyping()
{
    QFETCH(QString, typed);
    QFETCH(bool, networks);

    checkWhole("opened");
    const QRect frame = m_podbor->frameGeometry();
    auto *field = m_podbor->findChild<QLineEdit *>(QStringLiteral("valueEdit"));
    field->setFocus();
    for (const QChar c : typed) {
        typeText(field, QString(c));
        QCOMPARE(m_podbor->frameGeometry(), frame);
    }
    auto *panel = m_podbor->findChild<NetworkPanel *>();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->searching(), 20000);
    QApplication::processEvents();
    QCOMPARE(panel->isVisible(), networks);
    QCOMPARE(m_podbor->frameGeometry(), frame);
    checkWhole("typed");
}

QTEST_MAIN(TestPodborOnScreen)

#include "tst_podbor_on_screen.moc"
