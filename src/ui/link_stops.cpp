#include "link_stops.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

class LinkStops final : public QObject
{
public:
    explicit LinkStops(QLabel *label) : QObject(label), m_label(label) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_label) {
            return false;
        }
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
                return false;
            }
            m_name = m_label->accessibleName();
            deliver(event);
            // Straight on to the first link, or the last one coming back; a label without a link
            // passes the focus on.
            const Qt::Key key = reason == Qt::TabFocusReason ? Qt::Key_Tab : Qt::Key_Backtab;
            QKeyEvent tab(QEvent::KeyPress, key, Qt::NoModifier);
            deliver(&tab);
            // The whole key, for whoever follows the focused link by its release.
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            deliver(&release);
            nameTheFocusedLink();
            return true;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab) {
                return false;
            }
            deliver(event);
            nameTheFocusedLink();
            return true;
        }
        case QEvent::FocusOut:
            m_label->setAccessibleName(m_name);
            return false;
        default:
            return false;
        }
    }

private:
    // The label handles the event as it would without this filter.
    void deliver(QEvent *event)
    {
        m_label->removeEventFilter(this);
        QApplication::sendEvent(m_label, event);
        m_label->installEventFilter(this);
    }

    // A focused link is the label's selection.
    void nameTheFocusedLink()
    {
        if (!m_label->hasFocus() || m_label->selectedText().isEmpty()) {
            return;
        }
        m_label->setAccessibleName(m_label->selectedText());
        QAccessibleEvent focus(m_label, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    QLabel *m_label;
    QString m_name; // the label's own, while a link stands in for it
};

} // namespace

void makeLinksTabStops(QLabel *label)
{
    label->installEventFilter(new LinkStops(label));
}
