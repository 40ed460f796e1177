#include "misread_panel.h"

#include "decimal_mark.h"
#include "link_stops.h"
#include "resistor_drawing.h"
#include "ui_misread_panel.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace {

QString fromCore(const std::string &text)
{
    return QString::fromStdString(text);
}

// The bands an alternative asks to look at again: the other end is a mistake of a different kind,
// which the wrong-end warning names, so it marks none.
QList<int> bandsToRecheck(const resistor::Alternative &alternative)
{
    QList<int> bands;
    if (!alternative.otherEnd) {
        for (const resistor::BandChange &change : alternative.changes) {
            bands << change.band - 1;
        }
    }
    return bands;
}

QList<ResistorDrawing::Band> drawnBands(const resistor::Reading &reading)
{
    const std::vector<resistor::BoxRole> &roles = resistor::boxRoles(reading.selection.bandCount);
    QList<ResistorDrawing::Band> bands;
    for (std::size_t band = 0; band < reading.colours.size(); ++band) {
        bands.append(
            { reading.colours[band], QString(), roles[band] == resistor::BoxRole::Tolerance });
    }
    return bands;
}

} // namespace

MisreadPanel::MisreadPanel(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::MisreadPanel>())
{
    ui->setupUi(this);
    ui->misreadDrawing->setCompact(true);
    ui->misreadLinks->installEventFilter(this);
    // A focused link says its own change.
    makeLinksTabStops(ui->misreadLinks, [this](int link, const QString &text) {
        return LinkSpeech { text,
            link >= 0 && link < int(m_changes.size()) ? m_changes[std::size_t(link)] : QString() };
    });
    connect(ui->misreadLinks, &QLabel::linkActivated, this, &MisreadPanel::linkActivated);
    connect(ui->misreadLinks, &QLabel::linkHovered, this, &MisreadPanel::linkHovered);
    hide();
}

MisreadPanel::~MisreadPanel() = default;

QWidget *MisreadPanel::tabStop() const
{
    return ui->misreadLinks;
}

void MisreadPanel::showCheck(const resistor::ReadingCheck &check)
{
    m_alternatives = resistor::misreadAlternatives(check);
    m_descriptions.clear();
    m_changes.clear();
    m_everyChangedBand.clear();
    if (m_alternatives.empty()) {
        ui->misreadLinks->clear();
        ui->misreadDrawing->setBands({});
        hide();
        return;
    }
    const resistor::Reading &read = *check.forward;
    const std::string mark = decimalMark();
    QStringList links;
    for (std::size_t k = 0; k < m_alternatives.size(); ++k) {
        const resistor::Alternative &alternative = m_alternatives[k];
        const QString value = fromCore(resistor::alternativeValueText(alternative, read, mark));
        links << linkHtml(QString::number(k), value);
        m_descriptions.push_back(fromCore(resistor::alternativeText(alternative, read, mark)));
        m_changes.push_back(fromCore(resistor::changesText(alternative)));
        for (int band : bandsToRecheck(alternative)) {
            if (!m_everyChangedBand.contains(band)) {
                m_everyChangedBand << band;
            }
        }
    }
    // The line begins with the panel's name.
    ui->misreadLinks->setText(
        accessibleName() + QStringLiteral(": ") + links.join(QStringLiteral(", ")));
    ui->misreadDrawing->setBands(drawnBands(read));
    ui->misreadDrawing->setMarkedBands(m_everyChangedBand);
    show();
}

int MisreadPanel::indexOf(const QString &link) const
{
    bool number = false;
    const int index = link.toInt(&number);
    return number && index >= 0 && index < int(m_alternatives.size()) ? index : -1;
}

void MisreadPanel::linkActivated(const QString &link)
{
    if (const int index = indexOf(link); index >= 0) {
        Q_EMIT readingChosen(m_alternatives[std::size_t(index)].reading.selection);
    }
}

void MisreadPanel::linkHovered(const QString &link)
{
    pointAt(indexOf(link));
}

void MisreadPanel::linkFocused()
{
    pointAt(focusedLink(ui->misreadLinks));
}

bool MisreadPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->misreadLinks
        && (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusOut)) {
        linkFocused();
    }
    return QWidget::eventFilter(watched, event);
}

void MisreadPanel::pointAt(int index)
{
    if (index < 0) {
        ui->misreadDrawing->setMarkedBands(m_everyChangedBand);
        QToolTip::hideText();
        return;
    }
    ui->misreadDrawing->setMarkedBands(bandsToRecheck(m_alternatives[std::size_t(index)]));
    showTipClear(m_descriptions[std::size_t(index)]);
}

// Under the whole panel, or over it where the screen has no room below: the tip hides neither
// the marks under the bands nor a line of links. Qt offsets a tip by the cursor's height and
// keeps the placing to itself, so the tip is moved once it shows.
void MisreadPanel::showTipClear(const QString &text)
{
    const QRect panel(mapToGlobal(QPoint(0, 0)), size());
    QToolTip::showText(panel.bottomLeft(), text, ui->misreadLinks);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto tip = std::find_if(windows.cbegin(), windows.cend(),
        [](const QWidget *window) { return window->inherits("QTipLabel") && window->isVisible(); });
    if (tip == windows.cend()) {
        return;
    }
    constexpr int gap = 2;
    QPoint at(panel.left(), panel.bottom() + 1 + gap);
    if (at.y() + (*tip)->height() > screen()->availableGeometry().bottom() + 1) {
        at.setY(panel.top() - gap - (*tip)->height());
    }
    (*tip)->move(at);
}
