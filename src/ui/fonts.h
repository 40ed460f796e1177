#pragma once

// The windows name the font families they were designed with; where those are missing (any
// machine without them), metric-compatible families with Cyrillic stand in. Idempotent.
void installFontFallbacks();
