#pragma once

#include <QIcon>

// The style every window of the program uses: the platform's default, with each tooltip shown
// after half a second's pause and kept two and a half seconds, the desktop's usual timing where
// the program comes from (Qt's defaults are 700 ms and about ten seconds), and the menu bar's
// extension icon read when the button first shows. Called by each window before its design is
// set up; acts once.
void installProgramStyle();

// The program's icon. Kept as plain pixels: reading a picture file first looks through every image
// plug-in installed, which cost more than the rest of the start-up before the window shows.
QIcon programIcon();
