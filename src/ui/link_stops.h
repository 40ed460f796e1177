#pragma once

// A line of links (a rich-text label with links in it) as the keyboard user meets it: Tab and
// Shift+Tab stop at each link, none at the label itself, and the focused link is what a screen
// reader names. The style marks the focused link with its focus frame.

class QLabel;

void makeLinksTabStops(QLabel *label);
