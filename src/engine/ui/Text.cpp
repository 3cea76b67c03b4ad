/*
 * Measures the space a text would take by laying it out with the font for its size and style.
 * Empty text or a non-positive font size measures 0 without touching the font cache.
 */
#include "engine/ui/Text.h"

#include "engine/render/FontCache.h"
#include "engine/ui/RectTransform.h"

namespace {
TTF_Font* FontFor(const Text& t) {
    bool bold = t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldAndItalic;
    bool italic = t.fontStyle == FontStyle::Italic || t.fontStyle == FontStyle::BoldAndItalic;
    return FontCache::Get(t.fontSize, bold, italic);
}
} // namespace

float Text::preferredWidth() const {
    if (text.empty() || fontSize <= 0) return 0;
    return float(LayoutText(FontFor(*this), text, 0, lineSpacing).width);
}

float Text::preferredHeight() const {
    if (text.empty() || fontSize <= 0) return 0;
    // Zero means no wrapping; a wrap width drops its fraction, so 199.8 becomes 199.
    int wrap = 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = rectTransform()) wrap = int(rt->rect().width);
    return float(LayoutText(FontFor(*this), text, wrap, lineSpacing).height);
}
