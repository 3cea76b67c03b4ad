/*
 * Measures and draws a line of text with two fonts by cutting it into runs, each run a stretch of
 * bytes that one font draws. Attach must have recorded a main font's pixel size before For can
 * find it a fallback, which is opened on first need and shared by the main fonts of that size.
 * Width and Render both cut through Runs, so what is measured matches what is drawn. The maps live
 * in function statics until Close empties them.
 */
#include "engine/render/FallbackFont.h"

#include "engine/render/FallbackFontFile.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <map>
#include <vector>

#ifndef SMASHWALL_FALLBACK_FONT
#define SMASHWALL_FALLBACK_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
#endif

namespace {
std::map<TTF_Font*, int>& Sizes() {
    static std::map<TTF_Font*, int> sizes;
    return sizes;
}
// Fallback fonts still open when the program ends are closed with it, while the font library is still
// up (a process without a renderer never calls Close).
struct OpenFallbacks {
    std::map<int, TTF_Font*> fonts;
    ~OpenFallbacks() {
        if (TTF_WasInit())
            for (auto& [size, font] : fonts)
                TTF_CloseFont(font);
    }
};
std::map<int, TTF_Font*>& Fonts() {
    static OpenFallbacks open;
    return open.fonts;
}
bool& Missing() {
    static bool missing = false;
    return missing;
}

struct Run {
    size_t begin, end;
    TTF_Font* font;
};

// Decodes the code point at `i` and moves past it; a broken sequence counts as one unknown byte.
Uint32 Next(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A lead byte whose continuation bytes would run past the end of the string counts as broken
    // too, so the loop below never reads beyond it.
    if (extra < 0 || i + size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits from the lead byte. For E4 B8 AD, extra is 2 and the mask
    // 0x0F, leaving 4; the loop then makes 0x138 and finally 0x4E2D.
    Uint32 cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((n & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

// The line cut where the font that draws it changes. Empty when the main font draws all of it.
std::vector<Run> Runs(TTF_Font* main, const std::string& line) {
    std::vector<Run> runs;
    TTF_Font* fallback = nullptr;
    bool needed = false;
    for (size_t i = 0; i < line.size();) {
        size_t at = i;
        Uint32 cp = Next(line, i);
        TTF_Font* font = main;
        // Spaces and control characters stay with the main font, so they never cause the fallback
        // to be opened.
        if (cp > ' ' && !TTF_GlyphIsProvided32(main, cp)) {
            if (!fallback) fallback = FallbackFont::For(main);
            if (fallback && TTF_GlyphIsProvided32(fallback, cp)) {
                font = fallback;
                needed = true;
            }
        }
        if (!runs.empty() && runs.back().font == font)
            runs.back().end = i;
        else
            runs.push_back({at, i, font});
    }
    // A character that neither font has stays in a main-font run. If nothing needed the fallback,
    // the empty list lets callers pass the whole line to SDL_ttf in one call.
    if (!needed) runs.clear();
    return runs;
}
} // namespace

void FallbackFont::Attach(TTF_Font* main, int pixelSize) { Sizes()[main] = pixelSize; }

std::string FallbackFont::FontPath() { return SMASHWALL_FALLBACK_FONT; }

TTF_Font* FallbackFont::For(TTF_Font* main) {
    auto size = Sizes().find(main);
    if (Missing() || size == Sizes().end()) return nullptr;
    if (auto it = Fonts().find(size->second); it != Fonts().end()) return it->second;
    // Not being ready is not recorded as missing, so later lines ask again and pick the font up
    // once it has arrived.
    if (!FallbackFontFile::Ready(FontPath())) return nullptr;
    TTF_Font* f = TTF_OpenFont(FontPath().c_str(), size->second);
    if (!f) {
        // Stops further attempts to open the file, and further warnings, until Close resets the
        // flag.
        Missing() = true;
        Log::Warning("No fallback font " + FontPath() + ": " + TTF_GetError());
        return nullptr;
    }
    Fonts()[size->second] = f;
    return f;
}

void FallbackFont::Close() {
    for (auto& [size, font] : Fonts())
        TTF_CloseFont(font);
    Fonts().clear();
    Sizes().clear();
    Missing() = false;
}

int FallbackFont::Width(TTF_Font* main, const std::string& line) {
    int w = 0, h = 0;
    std::vector<Run> runs = Runs(main, line);
    if (runs.empty()) return TTF_SizeUTF8(main, line.c_str(), &w, &h) == 0 ? w : 0;
    int total = 0;
    for (const Run& r : runs)
        if (TTF_SizeUTF8(r.font, line.substr(r.begin, r.end - r.begin).c_str(), &w, &h) == 0) total += w;
    return total;
}

SDL_Surface* FallbackFont::Render(TTF_Font* main, const std::string& line, SDL_Color color) {
    std::vector<Run> runs = Runs(main, line);
    if (runs.empty()) return TTF_RenderUTF8_Blended(main, line.c_str(), color);
    std::vector<SDL_Surface*> parts;
    int width = 0;
    for (const Run& r : runs) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, line.substr(r.begin, r.end - r.begin).c_str(), color);
        parts.push_back(s);
        if (s) width += s->w;
    }
    SDL_Surface* out = nullptr;
    if (width > 0)
        out = SDL_CreateRGBSurfaceWithFormat(0, width, TTF_FontHeight(main), 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        // The background takes the text's colour at zero alpha, so filtering the glyph edges later
        // does not mix in another colour.
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, color.r, color.g, color.b, 0));
        int x = 0;
        int ascent = TTF_FontAscent(main);
        for (size_t i = 0; i < parts.size(); ++i) {
            // A failed run left a null entry, which keeps parts and runs in step by index.
            if (!parts[i]) continue;
            // Every run sits on the main font's baseline.
            SDL_Rect dst{x, ascent - TTF_FontAscent(runs[i].font), parts[i]->w, parts[i]->h};
            // Without blending the blit copies the glyphs' alpha as it is, instead of mixing them
            // into the transparent background.
            SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
            SDL_BlitSurface(parts[i], nullptr, out, &dst);
            x += parts[i]->w;
        }
    }
    for (SDL_Surface* s : parts)
        if (s) SDL_FreeSurface(s);
    return out;
}
