#pragma once

#include <QList>
#include <QObject>

class QRadioButton;

// A group of radio buttons as one stop of the Tab order, entered at the checked button only; the
// arrow keys go round the group and check each button they reach, as a click would.
class RadioRing final : public QObject
{
    Q_OBJECT

public:
    RadioRing(const QList<QRadioButton *> &buttons, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followCheckedButton();
    void moveFrom(QRadioButton *button, int step);

    QList<QRadioButton *> m_buttons;
};
