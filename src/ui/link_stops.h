#pragma once

// A line of links (a rich-text label with links in it) as the keyboard user meets it: Tab and
// Shift+Tab stop at each link, none at the label itself, and Enter or Space follows the focused
// link, as on a button. The focused link is what a screen reader names; the style marks it with its
// focus frame. Once a link is followed, the focus stays on a link: the label's own first one if
// it still has one, else the next stop.

#include <QString>

#include <functional>

class QLabel;

// What a screen reader says of a focused link.
struct LinkSpeech
{
    QString name;
    QString description;
};

// The n-th link of the label (from 0) as spoken; by default its text, under the label's own
// description.
using LinkSpeaker = std::function<LinkSpeech(int link, const QString &text)>;

void makeLinksTabStops(QLabel *label, LinkSpeaker speaker = nullptr);

// Which link of the label has the focus, from 0; -1 for none.
int focusedLink(const QLabel *label);

// A link of a line of links: its text never breaks across lines.
QString linkHtml(const QString &href, const QString &text);
