#pragma once
// Internal to the engine's drawing code: characters the main font has no glyph for (Chinese names, for
// one) are measured and drawn with a second font, run by run along the line, instead of as empty boxes.
#include <SDL_ttf.h>

#include <string>

class FallbackFont {
  public:
    // Remembers the pixel size of a main font that FontCache opened, so the fallback can match it.
    static void Attach(TTF_Font* main, int pixelSize);
    // The fallback font at the size of `main`; nullptr when it is not installed.
    static TTF_Font* For(TTF_Font* main);
    static std::string FontPath();
    // Closes the fallback fonts and forgets the main ones (call it where the main fonts are closed).
    static void Close();

    // Width in pixels of one line of UTF-8 text.
    static int Width(TTF_Font* main, const std::string& line);
    // One line rendered in `color` (a new surface the caller frees), or nullptr.
    static SDL_Surface* Render(TTF_Font* main, const std::string& line, SDL_Color color);
};
