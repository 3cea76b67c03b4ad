#pragma once
// Internal to the engine's drawing code: the DejaVu fonts opened with SDL2_ttf, one per pixel size
// and style, kept open until the last renderer goes or the program ends.
#include <SDL_ttf.h>

#include <string>
#include <vector>

class FontCache {
  public:
    // nullptr (with an error logged once) when the fonts cannot be opened.
    static TTF_Font* Get(int pixelSize, bool bold, bool italic);
    static std::string FontPath(bool bold, bool italic);
    // Closes every open font, and SDL2_ttf when the cache started it; a later Get opens them again.
    static void CloseAll();
};

// Lines of a text broken at "\n" and, when wrapWidth > 0, at spaces so that each fits that width.
struct TextLines {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int lineHeight = 0; // pixels from one line's top to the next line's
    int ascent = 0;
    int width = 0;  // widest line
    int height = 0; // all lines
};
TextLines LayoutText(TTF_Font* font, const std::string& text, int wrapWidth, float lineSpacing,
                     int maxLines = 0);
