/*
 * Measures text and places it in its element's rectangle. The preferred sizes are laid out at the
 * font size in canvas units. For drawing, PlacementAt turns a scale into pixel values, DrawnRect
 * and ShowsAllLinesAt lay the text out with them, and DrawnRect divides by the scale again before
 * BlockIn aligns the block.
 */
#include "engine/ui/Text.h"

#include "engine/render/FontCache.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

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
    // Stays 0, meaning no wrapping, when lines may overflow or there is no rectangle.
    int wrap = 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = rectTransform()) wrap = int(rt->rect().width);
    return float(LayoutText(FontFor(*this), text, wrap, lineSpacing).height);
}

TextPlacement Text::PlacementAt(float scale) const {
    TextPlacement p;
    RectTransform* rt = rectTransform();
    if (text.empty() || fontSize <= 0 || !rt || scale <= 1e-4f) return p;
    int px = int(std::lround(fontSize * scale));
    if (px < 1) return p;
    p.pixelSize = px;
    Rect r = rt->rect();
    // At least 1, because 0 would turn wrapping off.
    if (horizontalOverflow == HorizontalWrapMode::Wrap) p.wrapPixels = std::max(1, int(std::floor(r.width * scale)));
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        if (TTF_Font* f = FontCache::Get(px, false, false)) {
            // The first line takes the font's height and each further one a skip: 100 pixels with
            // height 30 and skip 35 give floor(70 / 35) + 1 = 3 lines. A skip of at least 1 keeps
            // the division below valid.
            int skip = std::max(1, int(std::lround(TTF_FontLineSkip(f) * std::max(lineSpacing, 0.01f))));
            // Keep one line at least: a box a little too small still shows its text.
            p.maxLines = std::max(1, int(std::floor((r.height * scale - TTF_FontHeight(f)) / skip)) + 1);
        }
    }
    return p;
}

Rect Text::BlockIn(float bw, float bh) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // The anchors run in rows of three, so their order matters: LowerCenter is 7, giving column 1
    // and row 2.
    int ha = int(alignment) % 3, va = int(alignment) / 3; // 0 left/upper, 1 centre, 2 right/lower
    float x = ha == 0 ? r.xMin() : (ha == 1 ? r.x + (r.width - bw) / 2 : r.xMax() - bw);
    float y = va == 0 ? r.yMax() - bh : (va == 1 ? r.y + (r.height - bh) / 2 : r.yMin());
    return Rect(x, y, bw, bh);
}

Rect Text::DrawnRect(float scale) const {
    TextPlacement p = PlacementAt(scale);
    if (p.pixelSize <= 0) return {};
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    TTF_Font* font = FontCache::Get(p.pixelSize, bold, italic);
    if (!font) return {};
    TextLines lines = LayoutText(font, text, p.wrapPixels, lineSpacing, p.maxLines);
    return BlockIn(lines.width / scale, lines.height / scale);
}

bool Text::ShowsAllLinesAt(float scale) const {
    TextPlacement p = PlacementAt(scale);
    // Nothing to draw, or no line limit, counts as showing everything.
    if (p.pixelSize <= 0 || p.maxLines <= 0) return true;
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    TTF_Font* font = FontCache::Get(p.pixelSize, bold, italic);
    // Laid out without the limit, so lines that would be cut are counted too.
    return !font || int(LayoutText(font, text, p.wrapPixels, lineSpacing).lines.size()) <= p.maxLines;
}
