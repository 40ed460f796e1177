#pragma once

// The menu bar of the keyboard user: F10 opens it as Alt does, on the first command, and the
// command the arrow keys have reached shows highlighted also where it opens no menu (the style
// highlights only items whose menu is open). Arrows move, Enter runs, Esc leaves.

class QMenuBar;

void enableMenuKeys(QMenuBar *bar);
