// One colour box on its own, between two edit fields: the user enters it with Tab and types; each
// row says what the box then shows and how many changes it reported.

#include "colour_box.h"
#include "user_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString prompt = ColourBox::promptText();

const QStringList firstDigits = { "Коричневый", "Красный", "Оранжевый", "Жёлтый", "Зелёный",
    "Голубой", "Фиолетовый", "Серый", "Белый" };
const QStringList secondDigits = QStringList { "Чёрный" } + firstDigits;
const QStringList tolerances = { "Серебристый", "Золотистый", "Коричневый", "Красный", "Зелёный",
    "Голубой", "Фиолетовый", "Серый" };

struct Row
{
    QStringList entries;
    int start; // the selected position when the user comes in; -1: the prompt, no selection
    QString keys; // typed as they stand; <Name> is a key, <Paste:text> pastes text
    QString text;
    QString highlighted;
    int position;
    int changes;
    bool listOpen = false; // after the keys
};

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

Key namedKey(const QString &name)
{
    static const QHash<QString, Key> keys
        = { { "Backspace", { Qt::Key_Backspace, {} } }, { "Delete", { Qt::Key_Delete, {} } },
              { "Home", { Qt::Key_Home, {} } }, { "Up", { Qt::Key_Up, {} } },
              { "Down", { Qt::Key_Down, {} } }, { "Open", { Qt::Key_Down, Qt::AltModifier } },
              { "Esc", { Qt::Key_Escape, {} } }, { "Return", { Qt::Key_Return, {} } },
              { "Tab", { Qt::Key_Tab, {} } }, { "F4", { Qt::Key_F4, {} } } };
    return keys.value(name, { Qt::Key_unknown, {} });
}

// A box with the edit fields a user tabs in from and out to.
class Fixture : public QWidget
{
public:
    Fixture()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(new QLineEdit(this));
    }

    QLineEdit *before = new QLineEdit(this);
    ColourBox *box = new ColourBox(this);
};

} // namespace

Q_DECLARE_METATYPE(Row)

class TestColourBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void unrecognisedTextIsMarked();
    void programMadeChangesAreNotReported();
    void keptTextStaysUnselectedOnLeaving();

private:
    void press(const QString &keys);
    QWidget *keyTarget() const;

    std::unique_ptr<Fixture> m_fixture;
};

void TestColourBox::init()
{
    m_fixture = std::make_unique<Fixture>();
    m_fixture->box->setEditText(prompt);
    m_fixture->show();
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.get()));
}

void TestColourBox::cleanup()
{
    m_fixture.reset();
}

// Keys go where the user's keys go: to the open list, or else to the focused control.
QWidget *TestColourBox::keyTarget() const
{
    QAbstractItemView *list = m_fixture->box->view();
    return list->isVisible() ? list : QApplication::focusWidget();
}

void TestColourBox::press(const QString &keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i) != u'<') {
            typeText(keyTarget(), keys.at(i));
            continue;
        }
        const qsizetype end = keys.indexOf(u'>', i);
        const QString name = keys.mid(i + 1, end - i - 1);
        i = end;
        if (name.startsWith(QLatin1String("Paste:"))) {
            QGuiApplication::clipboard()->setText(name.mid(6));
            QTest::keyClick(keyTarget(), Qt::Key_V, Qt::ControlModifier);
            continue;
        }
        const Key key = namedKey(name);
        QVERIFY2(key.key != Qt::Key_unknown, qPrintable(QStringLiteral("no key <%1>").arg(name)));
        QTest::keyClick(keyTarget(), key.key, key.modifiers);
        if (key.key == Qt::Key_F4 || key.modifiers & Qt::AltModifier) {
            QTRY_VERIFY(m_fixture->box->view()->isVisible());
        }
    }
}

void TestColourBox::typing_data()
{
    QTest::addColumn<Row>("row");

    QTest::newRow("first letter completes, tail highlighted")
        << Row { firstDigits, -1, "К", "Коричневый", "оричневый", 0, 1 };
    QTest::newRow("next letter moves on to a later entry")
        << Row { firstDigits, -1, "Кр", "Красный", "асный", 1, 2 };
    QTest::newRow("case ignored, letters on the same entry report nothing")
        << Row { tolerances, -1, "зОЛ", "Золотистый", "отистый", 1, 1 };
    QTest::newRow("letter without a match goes in, selection dropped")
        << Row { secondDigits, -1, "Фю", "Фю", "", -1, 2 };
    QTest::newRow("first letter without a match replaces the prompt")
        << Row { firstDigits, -1, "Ъ", "Ъ", "", -1, 1 };
    QTest::newRow("nothing highlighted: the letter goes in at the caret")
        << Row { firstDigits, -1, "<Home>К", "К" + prompt, "", -1, 1 };
    QTest::newRow("Backspace removes the tail and the selection")
        << Row { tolerances, -1, "Зо<Backspace>", "Зо", "", -1, 2 };
    QTest::newRow("Delete empties the box and removes the selection")
        << Row { firstDigits, 2, "<Delete>", "", "", -1, 1 };
    QTest::newRow("Down from no selection starts at the first entry")
        << Row { secondDigits, -1, "<Down><Down><Down>", "Красный", "", 2, 3 };
    QTest::newRow("Up on the first entry stays")
        << Row { secondDigits, 0, "<Up>", "Чёрный", "Чёрный", 0, 0 };
    QTest::newRow("Up and Down in the open list select at once, Esc keeps the selection")
        << Row { secondDigits, 2, "<Open><Down><Up><Up><Esc>", "Коричневый", "Коричневый", 1, 3 };
    QTest::newRow("first Down in a freshly opened list picks the first entry")
        << Row { secondDigits, -1, "<Open><Down>", "Чёрный", "", 0, 1, true };
    QTest::newRow("Up in a freshly opened list picks nothing")
        << Row { secondDigits, -1, "<F4><Up>", prompt, prompt, -1, 0, true };
    QTest::newRow("Enter in a freshly opened list picks nothing and closes it")
        << Row { secondDigits, -1, "<F4><Return>", prompt, prompt, -1, 0 };
    QTest::newRow("typing in the open list completes")
        << Row { firstDigits, -1, "<F4>К", "Коричневый", "оричневый", 0, 1, true };
    QTest::newRow("opening the list highlights the text: the next letter starts anew")
        << Row { firstDigits, -1, "К<Open>З", "Зелёный", "елёный", 4, 2, true };
    QTest::newRow("Backspace in the open list edits the text")
        << Row { firstDigits, 2, "<Open><Backspace>", "", "", -1, 1, true };
    QTest::newRow("Backspace in the open list with nothing to remove does nothing")
        << Row { firstDigits, 2, "<Delete><Open><Backspace>", "", "", -1, 1, true };
    QTest::newRow("е for ё: typed through")
        << Row { firstDigits, -1, "Желтый", "Жёлтый", "", 3, 1 };
    QTest::newRow("е for ё, lower case") << Row { secondDigits, -1, "черный", "Чёрный", "", 0, 1 };
    QTest::newRow("pasted exact name, any case, selects the entry")
        << Row { firstDigits, -1, "<Paste:белый>", "Белый", "", 8, 1 };
    QTest::newRow("Backspace back to an exact name selects it")
        << Row { secondDigits, -1, "Серыйй<Backspace>", "Серый", "", 8, 3 };
    // Qt would select the entry once more on leaving the box, and report nothing.
    QTest::newRow("entry's exact name pasted, then Tab away")
        << Row { firstDigits, -1, "<Paste:Красный><Tab>", "Красный", "", 1, 1 };
}

void TestColourBox::typing()
{
    QFETCH(Row, row);
    ColourBox *box = m_fixture->box;
    box->setEntries(row.entries);
    if (row.start >= 0) {
        box->setCurrentIndex(row.start);
    }
    m_fixture->before->setFocus();
    QTest::keyClick(m_fixture->before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QSignalSpy changes(box, &ColourBox::changed);

    press(row.keys);
    QCOMPARE(box->lineEdit()->text(), row.text);
    QCOMPARE(box->lineEdit()->selectedText(), row.highlighted);
    QCOMPARE(box->currentIndex(), row.position);
    QCOMPARE(changes.count(), row.changes);
    QCOMPARE(box->view()->isVisible(), row.listOpen);
}

// A text that names no colour is no band: the box shows it in a warning colour and says so to a
// screen reader, until the text names an entry or the prompt again.
void TestColourBox::unrecognisedTextIsMarked()
{
    ColourBox *box = m_fixture->box;
    box->setToolTip(QStringLiteral("Цвет первой полосы"));
    box->setDescription(QStringLiteral("Цвет первой полосы"));
    box->setEntries(firstDigits);
    const QColor normal = box->lineEdit()->palette().color(QPalette::Text);
    m_fixture->before->setFocus();
    QTest::keyClick(m_fixture->before, Qt::Key_Tab);

    press(QStringLiteral("Фю"));
    QVERIFY(box->lineEdit()->palette().color(QPalette::Text) != normal);
    QCOMPARE(box->accessibleDescription(), QStringLiteral("Цвет первой полосы: цвет не распознан"));

    press(QStringLiteral("<Backspace><Backspace>Ф"));
    QCOMPARE(box->currentIndex(), 6);
    QCOMPARE(box->lineEdit()->palette().color(QPalette::Text), normal);
    QCOMPARE(box->accessibleDescription(), QStringLiteral("Цвет первой полосы"));

    box->showWithoutSelection(ColourBox::promptText());
    QCOMPARE(box->lineEdit()->palette().color(QPalette::Text), normal);
}

void TestColourBox::programMadeChangesAreNotReported()
{
    ColourBox *box = m_fixture->box;
    QSignalSpy changes(box, &ColourBox::changed);
    box->setEntries({ QStringLiteral("Чёрный"), QStringLiteral("Белый") });
    box->setCurrentIndex(1);
    box->showWithoutSelection(prompt);
    box->setEditText(QStringLiteral("Серый"));
    box->setEnabled(false);
    box->setEnabled(true);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(box->currentIndex(), -1);
}

// A new list keeps the text without selecting it; passing through the box with Tab must not
// select it either, though the text names an entry.
void TestColourBox::keptTextStaysUnselectedOnLeaving()
{
    ColourBox *box = m_fixture->box;
    box->setEntries(firstDigits);
    box->setCurrentIndex(1);
    box->setEntries(secondDigits);
    QSignalSpy changes(box, &ColourBox::changed);
    m_fixture->before->setFocus();
    QTest::keyClick(m_fixture->before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    press(QStringLiteral("<Tab>"));
    QVERIFY(!box->hasFocus());
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("Красный"));
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(changes.count(), 0);
}

QTEST_MAIN(TestColourBox)
#include "tst_colour_box.moc"
