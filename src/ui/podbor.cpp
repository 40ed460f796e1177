#include "podbor.h"

#include "decimal_mark.h"
#include "fonts.h"
#include "markings.h"
#include "reading_check.h"
#include "resistor_drawing.h"
#include "smd_markings.h"
#include "tool_tips.h"
#include "ui_podbor.h"
#include "value_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace {

QString fromCore(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString coloursText(const std::vector<std::string_view> &colours, const QString &separator)
{
    QStringList names;
    for (std::string_view colour : colours) {
        names << fromCore(colour);
    }
    return names.join(separator);
}

std::vector<std::string_view> bandColours(const std::vector<resistor::Band> &bands)
{
    std::vector<std::string_view> colours;
    for (const resistor::Band &band : bands) {
        colours.push_back(band.colour);
    }
    return colours;
}

QList<ResistorDrawing::Band> drawnBands(const std::vector<resistor::Band> &bands)
{
    QList<ResistorDrawing::Band> drawn;
    for (const resistor::Band &band : bands) {
        const QString name = fromCore(band.colour);
        drawn.append({ ResistorDrawing::paintColour(name), name, fromCore(band.meaning),
            band.role == resistor::BandRole::Tolerance });
    }
    return drawn;
}

QString seriesList(const std::vector<resistor::Series> &series)
{
    QStringList names;
    for (resistor::Series each : series) {
        names << fromCore(resistor::seriesName(each));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

TPodbor::TPodbor(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TPodbor>())
{
    installFontFallbacks();
    installToolTipTiming();
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAccessibleName(windowTitle());
    // Living beside the main window, it must not keep the program running once that one closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    fillChoices();
    buildCopyMenu();
    m_smdMarkings = new SmdMarkings(ui->smdReading, ui->smdMarkings, ui->copyButton->menu(), this);
    clearEncoding();

    connect(ui->valueEdit, &QLineEdit::textEdited, this, &TPodbor::valueEditChange);
    connect(ui->bandCountBox, &QComboBox::currentIndexChanged, this, &TPodbor::bandCountBoxChange);
    connect(ui->toleranceBox, &QComboBox::currentIndexChanged, this, &TPodbor::showEncoding);
    connect(ui->coefficientBox, &QComboBox::currentIndexChanged, this, &TPodbor::showEncoding);
    for (QLabel *withLinks :
        { ui->verdictText, ui->checkVerdict, ui->reverseText, ui->smdReading }) {
        connect(withLinks, &QLabel::linkActivated, this, &TPodbor::valueLinkActivated);
    }
    connect(ui->toMainButton, &QPushButton::clicked, this, &TPodbor::toMainButtonClick);
}

TPodbor::~TPodbor() = default;

void TPodbor::showAndRaise()
{
    show();
    raise();
    activateWindow();
}

void TPodbor::placeBeside(const QWidget *window)
{
    const QRect neighbour = window->frameGeometry();
    QRect frame = frameGeometry();
    frame.moveTopLeft(QPoint(neighbour.right() + 8, neighbour.top()));
    if (const QScreen *screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        if (frame.right() > available.right()) {
            frame.moveRight(neighbour.left() - 8);
        }
        if (frame.left() < available.left()) {
            frame.moveRight(available.right());
        }
        frame.moveBottom(qMin(frame.bottom(), available.bottom()));
        frame.moveTop(qMax(frame.top(), available.top()));
    }
    move(frame.topLeft());
}

// The tolerance and coefficient boxes offer the main window's lists, each colour with its meaning;
// an item's data is its list position.
void TPodbor::fillChoices()
{
    ui->bandCountBox->addItem(QStringLiteral("Авто"), resistor::autoBandCount);
    for (int count : { 4, 5, 6 }) {
        ui->bandCountBox->addItem(QString::number(count), count);
    }
    for (int position = 0; position < int(resistor::toleranceColours.size()); ++position) {
        ui->toleranceBox->addItem(fromCore(resistor::toleranceColours[std::size_t(position)])
                + QStringLiteral(" — ") + QString::fromStdString(resistor::toleranceText(position)),
            position);
    }
    ui->toleranceBox->addItem(QStringLiteral("Нет (±20%)"), resistor::noTolerance);
    ui->toleranceBox->setCurrentIndex(ui->toleranceBox->findData(1)); // gold, 5 %
    ui->coefficientBox->addItem(QStringLiteral("Нет"), resistor::noCoefficient);
    for (int position = 0; position < int(resistor::coefficientColours.size()); ++position) {
        ui->coefficientBox->addItem(fromCore(resistor::coefficientColours[std::size_t(position)])
                + QStringLiteral(" — %1 ppm").arg(resistor::coefficientPpm(position)),
            position);
    }
}

void TPodbor::buildCopyMenu()
{
    auto *menu = new QMenu(this);
    const auto copy = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
    connect(menu->addAction(QStringLiteral("Результат")), &QAction::triggered, this,
        [this, copy] { copy(ui->resultText->text()); });
    connect(menu->addAction(QStringLiteral("Код RKM")), &QAction::triggered, this,
        [this, copy] { copy(m_rkmCode); });
    connect(menu->addAction(QStringLiteral("Цвета полос")), &QAction::triggered, this,
        [this, copy] { copy(coloursText(bandColours(m_encoding.bands), QStringLiteral(" "))); });
    ui->copyButton->setMenu(menu);
}

int TPodbor::bandCount() const
{
    return ui->bandCountBox->currentData().toInt();
}

int TPodbor::tolerancePosition() const
{
    return ui->toleranceBox->currentData().toInt();
}

int TPodbor::coefficientPosition() const
{
    return ui->coefficientBox->isEnabled() ? ui->coefficientBox->currentData().toInt()
                                           : resistor::noCoefficient;
}

// --- Value → bands ---

// A text the core cannot read changes nothing but the message, and the boxes then change nothing
// either; an empty field shows nothing.
void TPodbor::valueEditChange(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        ui->valueMessage->clear();
        m_value.reset();
        m_smdMarkings->show(text, m_value);
        clearEncoding();
        return;
    }
    const resistor::ParsedValue parsed = resistor::parseValueOrCode(text.toStdString());
    if (!parsed.ok()) {
        ui->valueMessage->setText(QString::fromStdString(parsed.message));
        m_value.reset();
        m_smdMarkings->show(text, m_value);
        return;
    }
    ui->valueMessage->clear();
    m_value = parsed.value;
    m_smdMarkings->show(text, m_value);
    showEncoding();
}

void TPodbor::bandCountBoxChange()
{
    const int count = bandCount();
    ui->coefficientBox->setEnabled(count == resistor::autoBandCount || count == 6);
    showEncoding();
}

void TPodbor::valueLinkActivated(const QString &link)
{
    m_value = link.toLongLong();
    ui->valueEdit->setText(QString::fromStdString(resistor::valueText(*m_value, decimalMark())));
    ui->valueMessage->clear();
    m_smdMarkings->show(ui->valueEdit->text(), m_value);
    showEncoding();
}

void TPodbor::showEncoding()
{
    if (!m_value) {
        return;
    }
    m_encoding
        = resistor::encode(*m_value, bandCount(), tolerancePosition(), coefficientPosition());
    if (!m_encoding.ok) {
        showUnrepresentable();
        return;
    }
    ui->drawing->setBands(drawnBands(m_encoding.bands));
    m_rkmCode = QString::fromStdString(resistor::rkmCode(*m_value));
    ui->resultText->setText(resultTextOf(m_encoding.selection));
    ui->rangeText->setText(QStringLiteral("Диапазон: ")
        + QString::fromStdString(
            resistor::rangeText(*m_value, tolerancePosition(), decimalMark())));
    ui->verdictText->setText(
        verdictHtml(resistor::seriesVerdict(*m_value, tolerancePosition()), tolerancePosition()));
    ui->copyButton->setEnabled(true);
    ui->toMainButton->setEnabled(true);
}

void TPodbor::showUnrepresentable()
{
    clearEncoding();
    QStringList nearest;
    for (const auto &value : { m_encoding.below, m_encoding.above }) {
        if (value) {
            nearest << valueLink(*value);
        }
    }
    QString text = QString::fromStdString(m_encoding.message).toHtmlEscaped();
    if (!nearest.isEmpty()) {
        text += QStringLiteral("<br>Ближайшие возможные: ") + nearest.join(QStringLiteral(", "));
    }
    ui->verdictText->setText(text);
}

void TPodbor::clearEncoding()
{
    ui->drawing->setBands({});
    for (QLabel *label : { ui->resultText, ui->rangeText, ui->verdictText }) {
        label->clear();
    }
    ui->copyButton->setEnabled(false);
    ui->toMainButton->setEnabled(false);
}

void TPodbor::toMainButtonClick()
{
    Q_EMIT toMainWindow(m_encoding.selection);
}

QString TPodbor::resultTextOf(const decoding::BandSelection &selection) const
{
    decoding::EvaluationState fresh;
    return QString::fromStdString(decoding::evaluate(fresh, selection, decimalMark()));
}

QString TPodbor::valueLink(resistor::Milliohms value) const
{
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(value)
        .arg(QString::fromStdString(resistor::valueText(value, decimalMark())).toHtmlEscaped());
}

// Which series the value belongs to, and whether it is in the one its tolerance implies; when not,
// the nearest entries of that series as links.
QString TPodbor::verdictHtml(const resistor::SeriesVerdict &verdict, int tolerance) const
{
    const QString series = fromCore(resistor::seriesName(verdict.implied));
    const QString toleranceText = QString::fromStdString(resistor::toleranceText(tolerance));
    QString text = verdict.memberOf.empty()
        ? QStringLiteral("Не входит ни в один стандартный ряд.")
        : QStringLiteral("Входит в ряды %1.").arg(seriesList(verdict.memberOf));
    text += QStringLiteral("<br>");
    if (verdict.inImplied) {
        return text
            + QStringLiteral("Стандартное значение ряда %1 (допуск ±%2).")
                  .arg(series, toleranceText);
    }
    QStringList nearest;
    for (const auto &neighbour : { verdict.below, verdict.above }) {
        if (neighbour) {
            nearest << QStringLiteral("%1 (%2)").arg(valueLink(neighbour->value),
                QString::fromStdString(
                    resistor::deviationText(neighbour->deviationHundredths, decimalMark())));
        }
    }
    text += QStringLiteral("Вне ряда %1 (допуск ±%2)").arg(series, toleranceText);
    if (!nearest.isEmpty()) {
        text += QStringLiteral("; ближайшие: ") + nearest.join(QStringLiteral(", "));
    }
    return text + QLatin1Char('.');
}

// --- Checking the main window ---

void TPodbor::checkReading(const decoding::BandSelection &selection)
{
    const resistor::ReadingCheck check = resistor::checkReading(selection);
    for (QLabel *label : { ui->checkReading, ui->checkRange, ui->checkVerdict, ui->reverseText,
             ui->wrongEndWarning }) {
        label->clear();
    }
    if (!check.complete() || !check.forward) {
        QStringList boxes;
        for (int box : check.missingBoxes) {
            boxes << QString::number(box);
        }
        ui->checkReading->setText(QStringLiteral("В главном окне не выбраны полосы: ")
            + boxes.join(QStringLiteral(", ")));
        return;
    }
    const resistor::Reading &forward = *check.forward;
    const std::string mark = decimalMark();
    ui->checkReading->setText(
        QStringLiteral("В главном окне: %1 — %2, допуск ±%3")
            .arg(coloursText(forward.colours, QStringLiteral(", ")),
                QString::fromStdString(resistor::valueText(forward.value, mark)),
                QString::fromStdString(resistor::toleranceText(forward.tolerancePosition))));
    ui->checkRange->setText(QStringLiteral("Диапазон: ")
        + QString::fromStdString(
            resistor::rangeText(forward.value, forward.tolerancePosition, mark)));
    ui->checkVerdict->setText(verdictHtml(forward.verdict, forward.tolerancePosition));
    if (!check.reversePossible || !check.reverse) {
        ui->reverseText->setText(QString::fromStdString(check.whyNoReverse).toHtmlEscaped());
        return;
    }
    const resistor::Reading &reverse = *check.reverse;
    const QString reverseValue = QString::fromStdString(resistor::valueText(reverse.value, mark));
    ui->reverseText->setText(
        QStringLiteral("С другого конца: %1 — %2, %3 ряда %4.")
            .arg(coloursText(reverse.colours, QStringLiteral(", ")), valueLink(reverse.value),
                reverse.verdict.inImplied ? QStringLiteral("стандартное значение")
                                          : QStringLiteral("вне"),
                fromCore(resistor::seriesName(reverse.verdict.implied))));
    if (check.probablyReversed) {
        ui->wrongEndWarning->setText(
            QStringLiteral("Вероятно, полосы прочитаны не с того конца: с другого конца это "
                           "стандартное значение %1.")
                .arg(reverseValue));
    }
}
