#pragma once
#include "engine/ui/Graphic.h"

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

    Text() { raycastTarget = false; }
};
