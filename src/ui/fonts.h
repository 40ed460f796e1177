#pragma once

// The windows name the font families they were designed with; where those are missing (any
// machine without them), metric-compatible families with Cyrillic stand in, and on Windows,
// which has no such families unless added, its own. Idempotent.
void installFontFallbacks();
