#pragma once

#include <QFont>

// A font height is in pixels, and its sign says what it measures: below 0 the characters, above 0 the whole
// line. 0 asks for the size of the application's font. A font size is in points, with the opposite sign.

namespace tavernwick {

/// Taller than any screen, and still within what the font engines can scale to.
inline constexpr int MaxFontHeight = 8192;

int ScreenPixelsPerInch();
int FontSizeToHeight(int size);
int FontHeightToSize(int height);

/// The height of the characters, so always below 0.
int FontHeight(const QFont& font);
QFont WithHeight(QFont font, int height);

/// The font in the fixed-pitch face "ＭＳ ゴシック", or in IPAGothic where that is missing.
QFont WithGothicFace(QFont font);

/// The extent of a text taken as one line.
int TextWidth(const QFont& font, const QString& text);
int TextHeight(const QFont& font);

} // namespace tavernwick
