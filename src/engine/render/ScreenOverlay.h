#pragma once
#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

#include <string>
#include <vector>

class Sprite;

// What an overlay may draw. Rectangles are in screen pixels, origin bottom left, as touches are.
class OverlayPainter {
  public:
    virtual ~OverlayPainter() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Fill(Rect screen, Color color) = 0;
    virtual void DrawSprite(const Sprite* sprite, Rect screen, Color tint = Color::white()) = 0;
    // One line centred in `screen`, `pixels` high.
    virtual void Label(const std::string& text, Rect screen, int pixels, Color color, bool bold = true) = 0;
};

// Drawn by every renderer after all cameras and canvases, outside any scene: for pictures that other
// programs would put over the game (ads). An overlay registers itself while it exists.
class ScreenOverlay {
  public:
    ScreenOverlay();
    virtual ~ScreenOverlay();
    ScreenOverlay(const ScreenOverlay&) = delete;
    ScreenOverlay& operator=(const ScreenOverlay&) = delete;

    virtual void DrawOverlay(OverlayPainter& painter) = 0;

    static const std::vector<ScreenOverlay*>& All();
};
