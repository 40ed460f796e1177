// «Этикетки» as a user meets it: opened from the main window's menu, wholly on the screen, the
// choices typed into its fields, the first sheet and its values shown, one message in the
// preview's place for a choice to change, and a PDF saved through the file dialog that reads back
// with poppler's pdftotext; printed pages are the PDF's, at the paper's size.

#include "encoding.h"
#include "label_painting.h"
#include "labels_window.h"
#include "main_window.h"
#include "user_input.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#ifdef KOLTSEMER_PRINTING
#include <QPrinter>
#endif

#include <functional>

namespace {

// Runs the steps on the modal window of type T once it is up; exec() of the window that opens it
// blocks the test until the steps close it.
template<typename T> void whenModal(const std::function<void(T *)> &steps)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, steps] {
        if (auto *window = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            steps(window);
        }
    });
    poll->start(20);
}

QString pdfText(const QString &path, const QStringList &options = {})
{
    QProcess pdftotext;
    pdftotext.start(
        QStringLiteral("pdftotext"), options + QStringList { path, QStringLiteral("-") });
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        return QStringLiteral("pdftotext failed");
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class TestLabelsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeOnTheScreen();
    void previewShowsTheValues_data();
    void previewShowsTheValues();
    void errorTakesThePreviewsPlace_data();
    void errorTakesThePreviewsPlace();
    void everyControlNamedAndReachedByTab();
    void savesAPdfThatReadsBack();
#ifdef KOLTSEMER_PRINTING
    void printsThePaperAtItsSize();
#endif

private:
    template<typename T> T *child(const char *name)
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found) {
            qFatal("no %s", name);
        }
        return found;
    }
    void retype(const char *edit, const QString &text);
    void choose(const char *radio);
    QString shownMessage();
    void saveAs(const QString &path);

    std::unique_ptr<MainWindow> m_form;
    LabelsWindow *m_window = nullptr;
};

void TestLabelsWindow::init()
{
    m_form = std::make_unique<MainWindow>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->findChild<QAction *>(QStringLiteral("labelsAction"))->trigger();
    m_window = m_form->findChild<LabelsWindow *>();
    if (!m_window) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *labels = qobject_cast<LabelsWindow *>(window)) {
                m_window = labels;
            }
        }
    }
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestLabelsWindow::cleanup()
{
    m_window = nullptr;
    m_form.reset();
}

void TestLabelsWindow::retype(const char *edit, const QString &text)
{
    auto *field = child<QLineEdit>(edit);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

// A click on the button's circle: its text takes clicks only as far as it reaches.
void TestLabelsWindow::choose(const char *radio)
{
    auto *button = child<QRadioButton>(radio);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QVERIFY2(button->isChecked(), radio);
}

// The message in the preview's place, when one is there: nothing of the preview beside it.
QString TestLabelsWindow::shownMessage()
{
    auto *message = child<QLabel>("messageLabel");
    if (!message->isVisible()) {
        return QString();
    }
    if (child<QWidget>("preview")->isVisible() || child<QLabel>("summaryLabel")->isVisible()
        || child<QPushButton>("saveButton")->isEnabled()) {
        return QStringLiteral("the preview beside the message");
    }
    return message->text();
}

// On the screens of the tests' environments (1366×768 with DejaVu alone; 1920×1080 at scale
// 1,5): whole when it opens, and the same frame when an error takes the preview's place.
void TestLabelsWindow::wholeOnTheScreen()
{
    const QRect available = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    QVERIFY2(available.contains(frame), "opened");
    for (const char *name : { "preview", "saveButton", "closeButton", "outlineCheck" }) {
        const auto *part = child<QWidget>(name);
        QVERIFY2(
            m_window->rect().contains(QRect(part->mapTo(m_window, QPoint()), part->size())), name);
    }
    retype("toEdit", QStringLiteral("много"));
    QVERIFY(!shownMessage().isEmpty());
    QCOMPARE(m_window->frameGeometry(), frame);
}

void TestLabelsWindow::previewShowsTheValues_data()
{
    QTest::addColumn<bool>("series");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("firstColour");

    QTest::newRow("E12 from 10 to 100")
        << true << "100"
        << "Этикеток: 13, листов: 1. На первом листе: 10 Ом … 100 Ом."
        << "Коричневый";
    QTest::newRow("typed values in their order")
        << false << "47к; 4,7 кОм;1M"
        << "Этикеток: 3, листов: 1. На первом листе: 47 кОм … 1 МОм."
        << "Жёлтый";
    QTest::newRow("one value") << false << "2R2"
                               << "Этикеток: 1, листов: 1. На первом листе: 2,2 Ом."
                               << "Красный";
}

void TestLabelsWindow::previewShowsTheValues()
{
    QFETCH(bool, series);
    QFETCH(QString, typed);
    QFETCH(QString, summary);
    QFETCH(QString, firstColour);

    if (series) {
        retype("toEdit", typed);
    } else {
        choose("typedRadio");
        retype("typedEdit", typed);
    }
    QCOMPARE(shownMessage(), QString());
    QCOMPARE(child<QLabel>("summaryLabel")->text(), summary);
    // The first value's first band is painted on the preview's paper.
    const QImage preview = child<QWidget>("preview")->grab().toImage();
    const QColor band = QColor::fromRgb(
        resistor::colourFacts(resistor::colourOfWord(resistor::folded(firstColour.toStdString())))
            .paint
        | 0xff000000u);
    bool painted = false;
    for (int y = 0; y < preview.height() && !painted; ++y) {
        for (int x = 0; x < preview.width() && !painted; ++x) {
            const QColor pixel = preview.pixelColor(x, y);
            painted = qAbs(pixel.red() - band.red()) + qAbs(pixel.green() - band.green())
                    + qAbs(pixel.blue() - band.blue())
                < 12;
        }
    }
    QVERIFY2(painted, qPrintable(firstColour));
}

void TestLabelsWindow::errorTakesThePreviewsPlace_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("value") << "toEdit"
                           << "1 мегаом"
                           << "«1 мегаом»: ";
    QTest::newRow("empty range") << "toEdit"
                                 << "9"
                                 << "«От» больше, чем «до».";
    QTest::newRow("typed values") << "typedEdit"
                                  << "10; ; abc"
                                  << "«abc»: ";
    QTest::newRow("grid") << "gridEdit"
                          << "3x"
                          << "Сетка «3x»: ";
    QTest::newRow("label over the paper") << "labelSizeEdit"
                                          << "300x10"
                                          << "Этикетка «300x10»: ";
    QTest::newRow("offset off the paper") << "offsetEdit"
                                          << "5x0"
                                          << "Сдвиг, мм «5x0»: ";
    QTest::newRow("too small for the value") << "labelSizeEdit"
                                             << "8x3"
                                             << "На этикетке 8×3 мм не помещается даже текст "
                                                "значения.";
}

void TestLabelsWindow::errorTakesThePreviewsPlace()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    if (field == QLatin1String("typedEdit")) {
        choose("typedRadio");
    }
    if (field != QLatin1String("toEdit") && field != QLatin1String("typedEdit")) {
        choose("customRadio");
        retype("gridEdit", QStringLiteral("3x7"));
        retype("labelSizeEdit", QStringLiteral("70x42,3"));
        retype("marginsEdit", QStringLiteral("0x0"));
        QCOMPARE(shownMessage(), QString());
    }
    retype(field.toLatin1().constData(), typed);
    QVERIFY2(shownMessage().contains(message), qPrintable(shownMessage()));
    // Put right, the preview is back.
    child<QLineEdit>(field.toLatin1().constData())->undo();
    retype(field.toLatin1().constData(),
        field == QLatin1String("toEdit")           ? QStringLiteral("1 МОм")
            : field == QLatin1String("typedEdit")  ? QStringLiteral("10")
            : field == QLatin1String("gridEdit")   ? QStringLiteral("3x7")
            : field == QLatin1String("offsetEdit") ? QStringLiteral("0x0")
                                                   : QStringLiteral("70x42,3"));
    QCOMPARE(shownMessage(), QString());
}

void TestLabelsWindow::everyControlNamedAndReachedByTab()
{
    choose("customRadio");
    retype("gridEdit", QStringLiteral("3x7"));
    retype("labelSizeEdit", QStringLiteral("70x42,3"));
    QStringList reached;
    child<QWidget>("seriesRadio")->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 40; ++step) {
        const QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        const QAccessibleInterface *named
            = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(focus));
        QVERIFY2(
            named && !named->text(QAccessible::Name).isEmpty(), qPrintable(focus->objectName()));
        reached << focus->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char *name : { "seriesBox", "fromEdit", "toEdit", "customRadio", "pageEdit",
             "gridEdit", "labelSizeEdit", "pitchEdit", "marginsEdit", "bandsBox", "toleranceBox",
             "offsetEdit", "outlineCheck", "saveButton", "closeButton" }) {
        QVERIFY2(reached.contains(QLatin1String(name)), name);
    }
    QVERIFY(reached.contains(QStringLiteral("qt_spinbox_lineedit"))
        || reached.contains(QStringLiteral("skipBox")));
}

void TestLabelsWindow::saveAs(const QString &path)
{
    whenModal<QFileDialog>([path](QFileDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->selectAll();
        typeText(name, path);
        // The name completion's list, which fills in from a thread of its own and opens when it
        // likes, would take a click: shut as a user does, until the click reaches the button.
        QAbstractItemView *list = name->completer()->popup();
        const auto *buttons = dialog->findChild<QDialogButtonBox *>();
        for (int attempt = 0; attempt < 100 && dialog->isVisible(); ++attempt) {
            if (list->isVisible()) {
                QTest::keyClick(list, Qt::Key_Escape);
            } else {
                QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
            }
            QTest::qWait(20);
        }
    });
    QTest::mouseClick(child<QPushButton>("saveButton"), Qt::LeftButton);
}

void TestLabelsWindow::savesAPdfThatReadsBack()
{
    QTemporaryDir dir;
    choose("typedRadio");
    retype("typedEdit", QStringLiteral("4,7к; 10k; 220"));
    // Without a suffix: the dialog adds it.
    saveAs(dir.filePath(QStringLiteral("drawers")));
    const QString text = pdfText(dir.filePath(QStringLiteral("drawers.pdf")));
    const QStringList values
        = { QStringLiteral("4,7 кОм"), QStringLiteral("10 кОм"), QStringLiteral("220 Ом") };
    int at = -1;
    for (const QString &value : values) {
        const int found = text.indexOf(value);
        QVERIFY2(found > at, qPrintable(value + QStringLiteral(" in ") + text));
        at = found;
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "drawers.pdf" });
}

#ifdef KOLTSEMER_PRINTING
// The printer gets the pages as the PDF has them: the paper's size and every word where the PDF
// puts it (to a point), not fitted to the printer's margins.
void TestLabelsWindow::printsThePaperAtItsSize()
{
    QTemporaryDir dir;
    labelPainting::LabelSheetJob job;
    job.sheet = resistor::presetNamed("letter-4x20")->geometry;
    job.skip = 5;
    for (const resistor::Milliohms value : { 4'700'000, 10'000 }) {
        job.labels.push_back(
            *resistor::labelContent(value, resistor::BandChoice::Both, 1, ",").content);
    }
    const resistor::LabelFit fit = *labelPainting::bestFit(job);
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    QVERIFY(!labelPainting::writeLabelsPdf(job, fit, saved));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageLayout(labelPainting::pageOf(job.sheet));
    printer.setFullPage(true);
    QVERIFY(labelPainting::paintPages(printer, job, fit));
    // The page's size and every word's box, in points.
    const auto boxes = [](const QString &pdf) {
        QStringList words;
        QList<double> numbers;
        static const QRegularExpression field(
            QStringLiteral("(width|height|xMin|yMin|xMax|yMax)=\"([0-9.]+)\"|>([^<>]+)</word>"));
        for (const QRegularExpressionMatch &match :
            field.globalMatch(pdfText(pdf, { QStringLiteral("-bbox") }))) {
            if (match.hasCaptured(3)) {
                words << match.captured(3);
            } else {
                numbers << match.captured(2).toDouble();
            }
        }
        return std::make_pair(words, numbers);
    };
    const auto [printedWords, printedNumbers] = boxes(printed);
    const auto [savedWords, savedNumbers] = boxes(saved);
    QVERIFY(printedWords.contains(QStringLiteral("4,7")));
    QCOMPARE(printedWords, savedWords);
    QCOMPARE(printedNumbers.size(), savedNumbers.size());
    for (int i = 0; i < printedNumbers.size(); ++i) {
        QVERIFY2(qAbs(printedNumbers[i] - savedNumbers[i]) < 1,
            qPrintable(QString::number(printedNumbers[i]) + QStringLiteral(" ≠ ")
                + QString::number(savedNumbers[i])));
    }
}
#endif

QTEST_MAIN(TestLabelsWindow)

#include "tst_labels_window.moc"
