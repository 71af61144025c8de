#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "tools/Canvas.h"

// Drawing helpers shared by the picture painters: text in the game's font,
// buttons, fields, hover frames and small digits.
namespace gen {

// Text in the game's own font (the one DrawText uses), top-left at (x, y).
void Text(Canvas& c, int x, int y, const std::string& text, Color color);
// Text with a one-pixel dark outline, readable on any background.
void OutlinedText(Canvas& c, int x, int y, const std::string& text, Color color,
                  Color outline = kBlack);
int TextWidth(const std::string& text);
int TextHeight();
// Centred in the rectangle. A text whose pixels leave the rectangle is
// noted for TakeTextOverflows.
void TextCentered(Canvas& c, const RECT& r, const std::string& text, Color color);
void OutlinedTextCentered(Canvas& c, const RECT& r, const std::string& text, Color color,
                          Color outline = kBlack);

// Large text for titles: the same typeface at a line height of up to
// lineHeight pixels (the game's font scaled up where the typeface is missing).
void BigText(Canvas& c, int x, int y, const std::string& text, int lineHeight, Color color,
             Color outline = kBlack);
int BigTextWidth(const std::string& text, int lineHeight);
void BigTextCentered(Canvas& c, const RECT& r, const std::string& text, int lineHeight,
                     Color color, Color outline = kBlack);

// The texts noted since the last call, one line each; the notes are cleared.
std::vector<std::string> TakeTextOverflows();

RECT Rect(int left, int top, int right, int bottom);
RECT Offset(const RECT& r, int dx, int dy);
RECT Inflate(const RECT& r, int d);

// A raised button plate with its label centred.
void Button(Canvas& c, const RECT& r, const std::string& label, Color face);
// A recessed field or slot.
void Well(Canvas& c, const RECT& r, Color inside);
// The whole canvas as a hover highlight: a bright frame with rounded corners
// around a transparent (white) inside, so the label under it stays visible.
// The corner pixels stay white, so a key by the top-left pixel is white too.
void HoverFrame(Canvas& c, Color color, int thickness = 2);

// Seven-segment digit 0..9 filling the rectangle.
void SegmentDigit(Canvas& c, const RECT& r, int digit, Color color, int thickness);

// A vertical arrow (up when pointingUp) filling the rectangle.
void Arrow(Canvas& c, const RECT& r, bool pointingUp, Color color);

// A night-sky backdrop with a few stars for the interface screens.
void ScreenBackdrop(Canvas& c, Color top, Color bottom, uint32_t seed);

// Common colours.
inline constexpr Color kGold = Rgb(240, 200, 60);
inline constexpr Color kPanel = Rgb(58, 52, 96);
inline constexpr Color kPlate = Rgb(120, 96, 60);
inline constexpr Color kField = Rgb(24, 22, 40);
inline constexpr Color kLight = Rgb(236, 236, 228);  // the brightest colour keyed pictures use
inline constexpr Color kHover = Rgb(255, 236, 60);

}  // namespace gen
