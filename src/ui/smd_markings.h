#pragma once

#include "milliohms.h"

#include <QObject>
#include <QString>

#include <optional>

class QLabel;
class QMenu;

// The SMD part of the "Подбор" window, on labels of its design: what the typed text would stand
// for as an SMD code where the window took another value from it (links that carry milliohms, as
// the window's other value links do), and the codes of the value the window shows, selectable and
// in a "Код SMD" submenu of the copy menu.
class SmdMarkings final : public QObject
{
    Q_OBJECT

public:
    SmdMarkings(QLabel *otherReadings, QLabel *codes, QMenu *copyMenu, QObject *parent);

    // The field's text and the value the window took from it, if any. An empty field clears both
    // labels; a text the window cannot read leaves the codes of the last value.
    void show(const QString &typed, std::optional<resistor::Milliohms> taken);

private:
    void showOtherReadings(const QString &typed, std::optional<resistor::Milliohms> taken);
    void showCodes(std::optional<resistor::Milliohms> value);

    QLabel *m_otherReadings;
    QLabel *m_codes;
    QMenu *m_copyCodes;
};
