#pragma once

#include "milliohms.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QMenu;

// The SMD part of the "Подбор" window, on labels of its design: what the typed text would stand
// for as an SMD code where the window took another value from it (links made by the window, as
// its other value links), and the codes of the value the window shows, selectable and in a
// "Код SMD" submenu of the copy menu. An empty label is hidden, as the window's others.
class SmdMarkings final : public QObject
{
    Q_OBJECT

public:
    using ValueLink = std::function<QString(resistor::Milliohms value)>;

    SmdMarkings(QLabel *otherReadings, QLabel *codes, QMenu *copyMenu, ValueLink valueLink,
        QObject *parent);

    // The field's text and the value the window took from it, if any.
    void show(const QString &typed, std::optional<resistor::Milliohms> taken);

private:
    void showOtherReadings(const QString &typed, std::optional<resistor::Milliohms> taken);
    void showCodes(std::optional<resistor::Milliohms> value);

    QLabel *m_otherReadings;
    QLabel *m_codes;
    QMenu *m_copyCodes;
    ValueLink m_valueLink;
};
