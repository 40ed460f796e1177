// What a screen reader gets from the main window: names and descriptions of the controls, and an
// update whenever the result changes.

#include "about.h"
#include "colour_box.h"
#include "dopolnenie.h"
#include "modal_testing.h"
#include "network_drawing.h"
#include "network_panel.h"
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

// What a screen reader finds in a window: every object of the accessibility tree that shows, as
// "objectName: role «name»".
struct Found
{
    QStringList entries;
    QStringList flatLabels; // shown static texts without height
};

Found walk(QAccessibleInterface *node)
{
    Found found;
    if (!node || node->state().invisible) {
        return found;
    }
    const QString name = node->object() ? node->object()->objectName() : QString();
    found.entries << QStringLiteral("%1: %2 «%3»")
                         .arg(name, QString::number(int(node->role()), 16),
                             node->text(QAccessible::Name));
    if (node->role() == QAccessible::StaticText && node->rect().height() == 0) {
        found.flatLabels << name + QStringLiteral(" «") + node->text(QAccessible::Name) + "»";
    }
    for (int i = 0; i < node->childCount(); ++i) {
        const Found below = walk(node->child(i));
        found.entries << below.entries;
        found.flatLabels << below.flatLabels;
    }
    return found;
}

QString entry(const QString &name, QAccessible::Role role, const QString &text)
{
    return QStringLiteral("%1: %2 «%3»").arg(name, QString::number(int(role), 16), text);
}

TPodbor *openedPodbor(TForm1 *form)
{
    QTest::keyClick(form, Qt::Key_F, Qt::ControlModifier);
    TPodbor *podbor = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        podbor = podbor ? podbor : qobject_cast<TPodbor *>(window);
    }
    return podbor;
}

// A value outside its series, so that «Составить из» shows its networks; null when the search
// never settles.
NetworkPanel *showNetworks(TPodbor *podbor)
{
    typeText(podbor->findChild<QLineEdit *>("valueEdit"), QStringLiteral("4,4 кОм"));
    auto *networks = podbor->findChild<NetworkPanel *>();
    const bool shown = QTest::qWaitFor(
        [networks] { return networks->isVisible() && !networks->searching(); }, 20000);
    return shown ? networks : nullptr;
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
    void eachWindowNamesItsControls_data();
    void eachWindowNamesItsControls();
    void networkDrawingIsReadFromTheKeyboard();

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

    // The hints of boxes 1 to 5 would only say the band again.
    QTest::newRow("cb1") << "cb1"
                         << "Первая полоса"
                         << "";
    QTest::newRow("cb4") << "cb4"
                         << "Четвёртая полоса"
                         << "";
    QTest::newRow("cb6") << "cb6"
                         << "Шестая полоса"
                         << "ТКС резистора";
}

// Named by the band, once; the colour is the value.
void TestAccessibility::coloursBoxesAreNamedByTheirBand()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, description);

    auto *target = m_form->findChild<ColourBox *>(box);
    QCOMPARE(accessibleText(target, QAccessible::Name), name);
    QCOMPARE(labelledBy(target), QStringList { name });
    QCOMPARE(accessibleText(target, QAccessible::Description), description);
    QCOMPARE(accessibleText(target, QAccessible::Value), QStringLiteral("Введите цвет"));
    QCOMPARE(QAccessible::queryAccessibleInterface(target)->role(), QAccessible::ComboBox);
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

void TestAccessibility::eachWindowNamesItsControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("main window") << "main"
                                 << QStringList {
                                        entry("cb1", QAccessible::ComboBox, "Первая полоса"),
                                        entry("cb2", QAccessible::ComboBox, "Вторая полоса"),
                                        entry("cb3", QAccessible::ComboBox, "Третья полоса"),
                                        entry("cb6", QAccessible::ComboBox, "Шестая полоса"),
                                        entry("Panel3", QAccessible::Border, "Количество полос"),
                                        entry("rb1", QAccessible::RadioButton, "Четыре"),
                                        entry("mm1", QAccessible::EditableText, "Номинал"),
                                    };
    QTest::newRow("reference, picture view")
        << "picture"
        << QStringList { entry("Image1", QAccessible::Graphic,
                             "Рисунок: резистор с пятью цветными полосами, первая — у верхнего "
                             "вывода, каждая подписана справа"),
               entry("Button1", QAccessible::Button, "Ок") };
    QTest::newRow("about window") << "about"
                                  << QStringList { entry("StaticText2", QAccessible::Link,
                                                       "rezistory.example.org"),
                                         entry("OKButton", QAccessible::Button, "OK") };
    QTest::newRow("Подбор with networks")
        << "podbor"
        << QStringList { entry("valueEdit", QAccessible::EditableText, "Номинал"),
               entry("networks", QAccessible::Grouping, "Составить из"),
               entry("networkDrawing", QAccessible::Graphic, "Схема сети") };
}

// Each control a screen reader meets is named once, by what it is; no label is there without
// room to show.
void TestAccessibility::eachWindowNamesItsControls()
{
    QFETCH(QString, window);
    QFETCH(QStringList, expected);

    Found found;
    if (window == QLatin1String("main")) {
        found = walk(QAccessible::queryAccessibleInterface(m_form.get()));
    } else if (window == QLatin1String("picture")) {
        TForm2 reference;
        whileOpen(
            &reference, [&] { found = walk(QAccessible::queryAccessibleInterface(&reference)); });
        reference.showPictureView();
    } else if (window == QLatin1String("about")) {
        TAboutBox about;
        whileOpen(&about, [&] { found = walk(QAccessible::queryAccessibleInterface(&about)); });
        about.exec();
    } else {
        TPodbor *podbor = openedPodbor(m_form.get());
        QVERIFY(podbor);
        QVERIFY(QTest::qWaitForWindowExposed(podbor));
        const NetworkPanel *networks = showNetworks(podbor);
        QVERIFY(networks);
        found = walk(QAccessible::queryAccessibleInterface(podbor));
    }
    QStringList missing;
    for (const QString &each : expected) {
        if (!found.entries.contains(each)) {
            missing << each;
        }
    }
    if (!missing.isEmpty()) {
        for (const QString &each : std::as_const(found.entries)) {
            qInfo().noquote() << each;
        }
    }
    QCOMPARE(missing, QStringList());
    QCOMPARE(found.flatLabels, QStringList());
}

// The drawing of a network is a Tab stop: a screen reader reads its description there.
void TestAccessibility::networkDrawingIsReadFromTheKeyboard()
{
    TPodbor *podbor = openedPodbor(m_form.get());
    QVERIFY(podbor);
    QVERIFY(QTest::qWaitForWindowActive(podbor));
    NetworkPanel *networks = showNetworks(podbor);
    QVERIFY(networks);
    QWidget *drawing = networks->drawing();
    for (int stop = 0; stop < 40 && QApplication::focusWidget() != drawing; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), drawing);
    const QString description = accessibleText(drawing, QAccessible::Description);
    QVERIFY2(description.contains(QStringLiteral(" кОм плюс "))
            && description.contains(QStringLiteral("Полосы: ")),
        qPrintable(description));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
