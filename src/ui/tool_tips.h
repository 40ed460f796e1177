#pragma once

// Every tooltip of the program shows after half a second's pause and stays two and a half
// seconds, the desktop's usual timing where the program comes from; Qt's defaults are 700 ms and
// about ten seconds. Called by each window before its design is set up; acts once.
void installToolTipTiming();
