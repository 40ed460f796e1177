#pragma once

class QWidget;

// Centres a window, frame included, on its screen's free area at its first showing. Call it from
// the window's showEvent before the base class's: once a window is placed (by this, by the
// program or by the user) it stays where it is.
void centreOnFirstShowing(QWidget *window);
