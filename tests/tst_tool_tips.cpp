// Every tooltip of the program, in the main window and the about window, shows after the
// pointer has rested half a second and goes again after two and a half seconds.

#include "about.h"
#include "resist_unit.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QTest>
#include <QToolTip>

class TestToolTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showOnTime_data();
    void showOnTime();

private:
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TAboutBox> m_about;
};

void TestToolTips::initTestCase()
{
    m_form = std::make_unique<TForm1>();
    m_about = std::make_unique<TAboutBox>();
}

void TestToolTips::showOnTime_data()
{
    QTest::addColumn<bool>("inAboutWindow");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");
    QTest::newRow("first colour box") << false << "cb1"
                                      << "Цвет первой полосы";
    QTest::newRow("fourth colour box") << false << "cb4"
                                       << "Цвет четвёртой полосы";
    QTest::newRow("portrait") << true << "ProgramIcon"
                              << "Это Автор !";
    QTest::newRow("call sign") << true << "StaticText1"
                               << "koltsemer@example.org";
}

void TestToolTips::showOnTime()
{
    QFETCH(bool, inAboutWindow);
    QFETCH(QString, control);
    QFETCH(QString, tip);
    QWidget *window = inAboutWindow ? static_cast<QWidget *>(m_about.get()) : m_form.get();
    auto *target = window->findChild<QWidget *>(control);
    QVERIFY(target);
    // Qt shows tooltips in the active window only.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Qt waits this long after the pointer has stopped before it asks for the tooltip.
    QCOMPARE(target->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, target), 500);
    const QPoint at = target->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);

    // Still there well before the end, gone soon after it (not Qt's ten seconds).
    QTest::qWait(2000);
    QVERIFY(QToolTip::isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 1500);
    window->hide();
}

QTEST_MAIN(TestToolTips)
#include "tst_tool_tips.moc"
