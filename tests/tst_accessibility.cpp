// What a screen reader gets from the main window: names and descriptions of the controls, and an
// update whenever the result changes.

#include "colour_box.h"
#include "podbor.h"
#include "resist_unit.h"
#include "user_input.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

struct ResultUpdates
{
    static inline QObject *watched = nullptr;
    static inline int count = 0;

    static void handler(QAccessibleEvent *event)
    {
        if (event->object() == watched
            && (event->type() == QAccessible::NameChanged
                || event->type() == QAccessible::TextUpdated
                || event->type() == QAccessible::ValueChanged)) {
            ++count;
        }
    }
};

QString accessibleText(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(kind) : QStringLiteral("<no interface>");
}

// What labels the control for a screen reader (on Linux the name of an editable box is its
// text, and the band label reaches the reader through this relation).
QStringList labelledBy(QObject *object)
{
    QStringList labels;
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    for (const auto &[label, relation] : interface->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
    }
    return labels;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void coloursBoxesAreNamedByTheirBand_data();
    void coloursBoxesAreNamedByTheirBand();
    void bandCountAndResultAreNamed();
    void resultChangeIsAnnounced();
    void podborIsNamedAndAnnouncesItsVerdict();

private:
    std::unique_ptr<TForm1> m_form;
};

void TestAccessibility::init()
{
    // As an assistive technology connecting would; without it Qt drops every update.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestAccessibility::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    m_form.reset();
}

void TestAccessibility::coloursBoxesAreNamedByTheirBand_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("cb1") << "cb1"
                         << "Первая полоса"
                         << "Цвет первой полосы";
    QTest::newRow("cb4") << "cb4"
                         << "Четвёртая полоса"
                         << "Цвет четвёртой полосы";
    QTest::newRow("cb6") << "cb6"
                         << "Шестая полоса"
                         << "ТКС резистора";
}

void TestAccessibility::coloursBoxesAreNamedByTheirBand()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, description);

    auto *target = m_form->findChild<ColourBox *>(box);
    QCOMPARE(labelledBy(target), QStringList { name });
    QCOMPARE(accessibleText(target, QAccessible::Description), description);
}

void TestAccessibility::bandCountAndResultAreNamed()
{
    QCOMPARE(accessibleText(m_form->findChild<QWidget *>("Panel3"), QAccessible::Name),
        QStringLiteral("Количество полос"));
    QCOMPARE(accessibleText(m_form->findChild<QWidget *>("rb2"), QAccessible::Name),
        QStringLiteral("Пять"));
    QObject *st1 = m_form->findChild<QLabel *>("st1");
    QCOMPARE(accessibleText(st1, QAccessible::Name), QStringLiteral("229 кОм   2%"));
    QCOMPARE(accessibleText(st1, QAccessible::Description), QStringLiteral("Номинал"));
}

void TestAccessibility::resultChangeIsAnnounced()
{
    QObject *st1 = m_form->findChild<QLabel *>("st1");
    ResultUpdates::watched = st1;
    ResultUpdates::count = 0;
    QAccessible::installUpdateHandler(&ResultUpdates::handler);

    auto *cb1 = m_form->findChild<ColourBox *>("cb1");
    cb1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cb1, Qt::Key_Down);
    QCOMPARE(accessibleText(st1, QAccessible::Name), QStringLiteral("10 Ом   "));
    QVERIFY(ResultUpdates::count >= 1);

    const int afterFirst = ResultUpdates::count;
    QTest::keyClick(cb1, Qt::Key_Down);
    QCOMPARE(accessibleText(st1, QAccessible::Name), QStringLiteral("20 Ом   "));
    QVERIFY(ResultUpdates::count > afterFirst);
}

// The "Подбор" window: its controls named, the drawing described in words, and an update each time
// the verdict changes.
void TestAccessibility::podborIsNamedAndAnnouncesItsVerdict()
{
    QTest::keyClick(m_form.get(), Qt::Key_F, Qt::ControlModifier);
    TPodbor *podbor = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        podbor = podbor ? podbor : qobject_cast<TPodbor *>(window);
    }
    QVERIFY(podbor && podbor->isVisible());
    QCOMPARE(accessibleText(podbor, QAccessible::Name), QStringLiteral("Подбор по номиналу"));
    auto *edit = podbor->findChild<QLineEdit *>("valueEdit");
    QCOMPARE(accessibleText(edit, QAccessible::Name), QStringLiteral("Номинал"));
    QVERIFY(labelledBy(podbor->findChild<QWidget *>("bandCountBox"))
                .contains(QStringLiteral("Количество полос:")));

    QObject *verdict = podbor->findChild<QLabel *>("verdictText");
    ResultUpdates::watched = verdict;
    ResultUpdates::count = 0;
    QAccessible::installUpdateHandler(&ResultUpdates::handler);
    edit->setFocus();
    typeText(edit, QStringLiteral("4K7"));
    QVERIFY(accessibleText(verdict, QAccessible::Name).contains(QStringLiteral("ряда E24")));
    QVERIFY(ResultUpdates::count >= 1);
    QCOMPARE(accessibleText(podbor->findChild<QWidget *>("drawing"), QAccessible::Description),
        QStringLiteral("Полосы слева направо: Жёлтый (4), Фиолетовый (7), Красный (×100), "
                       "Золотистый (5%)"));

    const int beforeChange = ResultUpdates::count;
    edit->selectAll();
    typeText(edit, QStringLiteral("4,75k"));
    QVERIFY(accessibleText(verdict, QAccessible::Name).contains(QStringLiteral("Вне ряда E24")));
    QVERIFY(ResultUpdates::count > beforeChange);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
