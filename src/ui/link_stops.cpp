#include "link_stops.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Which link of the label's text holds the position, from 0; -1 before the first.
int linkIndexAt(const QLabel *label, int position)
{
    QTextDocument document;
    document.setHtml(label->text());
    int index = -1;
    QString href;
    int end = -1;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextFragment fragment = fragments.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor()) {
                continue;
            }
            if (format.anchorHref() != href || fragment.position() != end) {
                if (fragment.position() > position) {
                    return index;
                }
                ++index;
            }
            href = format.anchorHref();
            end = fragment.position() + fragment.length();
        }
    }
    return index;
}

bool followsLink(const QKeyEvent *event)
{
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

class LinkStops final : public QObject
{
public:
    LinkStops(QLabel *label, LinkSpeaker speaker)
        : QObject(label), m_label(label), m_speaker(std::move(speaker))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_label) {
            return false;
        }
        switch (event->type()) {
        case QEvent::FocusIn:
            return focusIn(static_cast<QFocusEvent *>(event));
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                deliver(event);
                nameTheFocusedLink();
                return true;
            }
            if (!followsLink(key) || m_label->selectedText().isEmpty()) {
                return false;
            }
            // The label follows a link on Return only.
            QKeyEvent follow(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            deliver(&follow);
            event->accept();
            keepFocusOnALink();
            return true;
        }
        case QEvent::MouseButtonRelease:
            deliver(event);
            keepFocusOnALink();
            return true;
        case QEvent::FocusOut:
            m_label->setAccessibleName(m_name);
            m_label->setAccessibleDescription(m_description);
            return false;
        default:
            return false;
        }
    }

private:
    bool focusIn(QFocusEvent *event)
    {
        const Qt::FocusReason reason = event->reason();
        if (reason == Qt::MouseFocusReason) {
            return false;
        }
        m_name = m_label->accessibleName();
        m_description = m_label->accessibleDescription();
        deliver(event);
        const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        if (byTab || m_label->selectedText().isEmpty()) {
            // Straight on to the first link, or the last one coming back; a label without a link
            // passes the focus on.
            stepToALink(reason == Qt::BacktabFocusReason ? Qt::Key_Backtab : Qt::Key_Tab);
        }
        return true;
    }

    void stepToALink(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        deliver(&press);
        // The whole key, for whoever follows the focused link by its release.
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        deliver(&release);
        nameTheFocusedLink();
    }

    // A followed link may have changed the label's text: the focus goes on to a link, never stays
    // where none is. In a window that is not active, the focus-in on its return does it.
    void keepFocusOnALink()
    {
        if (m_label->hasFocus() && m_label->selectedText().isEmpty()) {
            stepToALink(Qt::Key_Tab);
        }
    }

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
        // Spoken as the words it shows.
        const QString text = m_label->selectedText().replace(QChar(0xa0), QLatin1Char(' '));
        LinkSpeech speech { text, m_description };
        if (m_speaker) {
            speech = m_speaker(linkIndexAt(m_label, m_label->selectionStart()), text);
        }
        m_label->setAccessibleName(speech.name);
        m_label->setAccessibleDescription(speech.description);
        QAccessibleEvent focus(m_label, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    QLabel *m_label;
    LinkSpeaker m_speaker;
    // The label's own, while a link stands in for it.
    QString m_name;
    QString m_description;
};

} // namespace

void makeLinksTabStops(QLabel *label, LinkSpeaker speaker)
{
    label->installEventFilter(new LinkStops(label, std::move(speaker)));
}

int focusedLink(const QLabel *label)
{
    return label->hasFocus() && !label->selectedText().isEmpty()
        ? linkIndexAt(label, label->selectionStart())
        : -1;
}

QString linkHtml(const QString &href, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(href.toHtmlEscaped(), text.toHtmlEscaped().replace(QLatin1Char(' '), QChar(0xa0)));
}
