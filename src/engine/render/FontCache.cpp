/*
 * Opens fonts on demand, keeps them by size and style, and breaks text into measured lines. Get
 * starts SDL2_ttf if nobody has, and registers each new font with FallbackFont, which later does
 * the measuring for LayoutText. Returned fonts belong to the cache and are invalid after CloseAll.
 */
#include "engine/render/FontCache.h"

#include "engine/render/FallbackFont.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#ifndef SMASHWALL_FONT_DIR
#define SMASHWALL_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

std::string FontCache::FontPath(bool bold, bool italic) {
    const char* file = bold ? (italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf")
                            : (italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf");
    return std::string(SMASHWALL_FONT_DIR) + "/" + file;
}

namespace {
struct OpenFonts {
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts;
    // TTF_Quit must match a TTF_Init made here; a library that was already running is left alone.
    bool startedTtf = false;
    // Close does not clear this, so after a failed start Get keeps returning nullptr.
    bool initFailed = false;
    bool reported = false;
    // Fonts still open when the program ends are closed with it.
    ~OpenFonts() { Close(); }
    void Close() {
        for (auto& [key, font] : fonts)
            TTF_CloseFont(font);
        // Emptying the map and clearing startedTtf lets the destructor call Close again without
        // closing anything twice.
        fonts.clear();
        if (startedTtf) TTF_Quit();
        startedTtf = false;
    }
};
OpenFonts& Open() {
    static OpenFonts open;
    return open;
}
} // namespace

TTF_Font* FontCache::Get(int pixelSize, bool bold, bool italic) {
    OpenFonts& open = Open();
    if (open.initFailed) return nullptr;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            open.initFailed = true;
            Log::Error(std::string("Text is not available: ") + TTF_GetError());
            return nullptr;
        }
        open.startedTtf = true;
    }
    // Clamped before the key is built, so sizes 0 and 1 share one font.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = open.fonts.find(key); it != open.fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(FontPath(bold, italic).c_str(), pixelSize);
    // A missing styled face is replaced by the plain one, which is then stored under the styled
    // key.
    if (!f && (bold || italic)) f = TTF_OpenFont(FontPath(false, false).c_str(), pixelSize);
    if (!f) {
        if (!open.reported)
            Log::Error("Could not open font " + FontPath(bold, italic) + ": " + TTF_GetError());
        open.reported = true;
        return nullptr;
    }
    open.fonts[key] = f;
    FallbackFont::Attach(f, pixelSize);
    return f;
}

void FontCache::CloseAll() {
    // Fallback fonts must close first, because Open().Close() may shut SDL2_ttf down.
    FallbackFont::Close();
    Open().Close();
}

namespace {
int Width(TTF_Font* font, const std::string& s) { return s.empty() ? 0 : FallbackFont::Width(font, s); }

// Fills each line greedily with words. If five letters fit, "aa bb cc" becomes "aa bb" and "cc".
void AddWrapped(TTF_Font* font, const std::string& paragraph, int wrapWidth, std::vector<std::string>& out) {
    if (wrapWidth <= 0 || Width(font, paragraph) <= wrapWidth) {
        out.push_back(paragraph);
        return;
    }
    std::string line;
    size_t i = 0;
    while (i < paragraph.size()) {
        size_t sp = paragraph.find(' ', i);
        std::string word = paragraph.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        i = sp == std::string::npos ? paragraph.size() : sp + 1;
        std::string candidate = line.empty() ? word : line + " " + word;
        // A word too wide on its own still gets a line, unsplit, because an empty line accepts
        // whatever comes.
        if (!line.empty() && Width(font, candidate) > wrapWidth) {
            out.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    out.push_back(line);
}
} // namespace

TextLines LayoutText(TTF_Font* font, const std::string& text, int wrapWidth, float lineSpacing,
                     int maxLines) {
    TextLines t;
    if (!font) return t;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        AddWrapped(font, para, wrapWidth, t.lines);
        // Checked after adding the paragraph, so empty text gives one empty line and a closing
        // "\n" adds another.
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // Cut before measuring, so width and height cover only the lines kept.
    if (maxLines > 0 && int(t.lines.size()) > maxLines) t.lines.resize(size_t(maxLines));
    int skip = TTF_FontLineSkip(font);
    t.ascent = TTF_FontAscent(font);
    // Negative spacing counts as 0, and the step is at least one pixel. A skip of 20 at spacing
    // 1.5 gives 30.
    t.lineHeight = std::max(1, int(std::lround(skip * std::max(lineSpacing, 0.0f))));
    for (auto& l : t.lines) {
        int w = Width(font, l);
        t.widths.push_back(w);
        t.width = std::max(t.width, w);
    }
    int n = int(t.lines.size());
    // The last line counts with the full font height: 3 lines, a step of 30 and a font height of
    // 24 give 84.
    t.height = n > 0 ? (n - 1) * t.lineHeight + TTF_FontHeight(font) : 0;
    return t;
}
