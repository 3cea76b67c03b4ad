#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <string>

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// How a text is drawn at a given number of screen pixels per canvas unit: the font's pixel size, the
// width its lines wrap at (0: no wrapping) and the most lines that fit its box (0: no limit).
struct TextPlacement {
    int pixelSize = 0;
    int wrapPixels = 0;
    int maxLines = 0;
};

// A text in the element's rectangle, in DejaVu Sans. "\n" breaks lines; with Wrap, long lines break
// at spaces to fit the width. The font size is in canvas units. The picture of a text is made once
// and reused until its string, size, style or layout changes; colour changes cost nothing.
class Text : public Graphic {
    SMASHWALL_COMPONENT(Text)
  public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }

    // The size the text needs without wrapping, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    // What the renderer does with the text at `pixelScale` screen pixels per unit (nothing to draw:
    // pixelSize 0), and where in the element's rectangle (local units) a block of lines of the given
    // size lands by the alignment.
    TextPlacement PlacementAt(float pixelScale) const;
    Rect BlockIn(float blockWidth, float blockHeight) const;
    // The rectangle the drawn lines take, in local units; empty when nothing is drawn. Measures the
    // text, so it is for layout checks, not for every frame.
    Rect DrawnRect(float pixelScale) const;
    // Whether every line shows at `pixelScale`, none left out by a box too low for it.
    bool ShowsAllLinesAt(float pixelScale) const;

    Text() { raycastTarget = false; }
};
