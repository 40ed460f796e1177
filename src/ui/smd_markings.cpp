#include "smd_markings.h"

#include "decimal_mark.h"
#include "markings.h"
#include "value_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace {

QString fromCore(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

const QString separator = QStringLiteral(" · ");

void setLabel(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

SmdMarkings::SmdMarkings(
    QLabel *otherReadings, QLabel *codes, QMenu *copyMenu, ValueLink valueLink, QObject *parent)
    : QObject(parent)
    , m_otherReadings(otherReadings)
    , m_codes(codes)
    , m_copyCodes(copyMenu->addMenu(QStringLiteral("Код SMD")))
    , m_valueLink(std::move(valueLink))
{
    showCodes(std::nullopt);
}

void SmdMarkings::show(const QString &typed, std::optional<resistor::Milliohms> taken)
{
    showOtherReadings(typed, taken);
    showCodes(taken);
}

// Every reading of the text as a code that differs from what the window took: 472 typed is
// 472 Ом, and offers 4,7 кОм; 47E, two codes and no value, offers both.
void SmdMarkings::showOtherReadings(const QString &typed, std::optional<resistor::Milliohms> taken)
{
    QStringList links;
    QStringList spoken;
    for (const resistor::MarkingReading &reading :
        resistor::readMarking(typed.toStdString()).readings) {
        if (reading.value == taken) {
            continue;
        }
        const QString value
            = QString::fromStdString(resistor::valueText(reading.value, decimalMark()));
        const QString scheme = fromCore(resistor::schemeName(reading.scheme));
        links << QStringLiteral("%1 (%2)").arg(m_valueLink(reading.value), scheme.toHtmlEscaped());
        spoken << QStringLiteral("%1 (%2)").arg(value, scheme);
    }
    const QString lead = QStringLiteral("Как код SMD: ");
    setLabel(
        m_otherReadings, links.isEmpty() ? QString() : lead + links.join(QStringLiteral(" или ")));
    m_otherReadings->setAccessibleName(
        spoken.isEmpty() ? QString() : lead + spoken.join(QStringLiteral(" или ")));
}

// «SMD: 472 · 4701 · EIA-96: нет»: the codes of three and four digits, of milliohms and of the
// zero-ohm link speak for their scheme by their form; EIA-96 is named, also when it has none.
void SmdMarkings::showCodes(std::optional<resistor::Milliohms> value)
{
    m_copyCodes->clear();
    m_copyCodes->setEnabled(false);
    if (!value) {
        setLabel(m_codes, QString());
        return;
    }
    QStringList parts;
    QString eia = QStringLiteral("EIA-96: нет");
    bool any = false;
    for (const resistor::SchemeCodes &scheme : resistor::markingsOf(*value)) {
        QStringList codes;
        for (const std::string &code : scheme.codes) {
            codes << QString::fromStdString(code);
            const QString copied = codes.last();
            connect(m_copyCodes->addAction(copied), &QAction::triggered, this,
                [copied] { QGuiApplication::clipboard()->setText(copied); });
        }
        any = any || !codes.isEmpty();
        if (scheme.scheme == resistor::Scheme::Eia96) {
            eia = codes.isEmpty() ? eia : QStringLiteral("EIA-96: ") + codes.join(separator);
        } else {
            parts += codes;
        }
    }
    m_copyCodes->setEnabled(any);
    if (any) {
        parts << eia;
    }
    setLabel(
        m_codes, QStringLiteral("SMD: ") + (any ? parts.join(separator) : QStringLiteral("нет")));
}
