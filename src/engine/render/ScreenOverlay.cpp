/*
 * Keeps the list of live overlays and draws them over a finished frame. An overlay joins the list
 * in its constructor and leaves it in its destructor. DrawScreenOverlays wraps the renderer in an
 * ImplPainter and hands it to each overlay in turn, and the painter turns fills, sprites and
 * labels into textured quads in screen pixels.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/render/RendererImpl.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {
// Made on first use, so an overlay that is a global can register during start-up, and the list
// outlives it at exit.
std::vector<ScreenOverlay*>& Overlays() {
    static std::vector<ScreenOverlay*> overlays;
    return overlays;
}

class ImplPainter : public OverlayPainter {
  public:
    explicit ImplPainter(Renderer::Impl& impl) : _impl(impl) {}
    // Overlays paint in screen pixels whatever size the target draws at.
    int width() const override { return Screen::width(); }
    int height() const override { return Screen::height(); }

    void Fill(Rect r, Color color) override { Quad(_impl.white, r, color); }

    void DrawSprite(const Sprite* sprite, Rect r, Color tint) override {
        if (sprite) Quad(_impl.SpriteTexture(sprite, nullptr), r, tint);
    }

    void Label(const std::string& text, Rect r, int pixels, Color color, bool bold) override {
        if (text.empty() || pixels < 1) return;
        static Text scratch; // the text texture cache keys on these fields only
        scratch.text = text;
        scratch.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
        scratch.alignment = TextAnchor::MiddleCenter;
        scratch.lineSpacing = 1;
        int w = 0, h = 0;
        SDL_Texture* tex = _impl.TextTexture(scratch, pixels, 0, 0, w, h);
        if (!tex) return;
        Vector2 c = r.center();
        // Drawn at the texture's own size, so the text is not stretched to `r` and may reach past
        // it: centre x 100 and w 40 put the left edge at 80.
        Quad(tex, Rect(c.x - w / 2.0f, c.y - h / 2.0f, float(w), float(h)), color);
    }

  private:
    void Quad(SDL_Texture* tex, Rect r, Color color) {
        Vector3 corners[4] = {{r.xMin(), r.yMin(), 0},
                              {r.xMin(), r.yMax(), 0},
                              {r.xMax(), r.yMax(), 0},
                              {r.xMax(), r.yMin(), 0}};
        _impl.DrawQuad(tex, corners, 0, 0, 1, 1, color);
    }
    Renderer::Impl& _impl;
};
} // namespace

ScreenOverlay::ScreenOverlay() { Overlays().push_back(this); }

ScreenOverlay::~ScreenOverlay() { std::erase(Overlays(), this); }

const std::vector<ScreenOverlay*>& ScreenOverlay::All() { return Overlays(); }

void DrawScreenOverlays(Renderer::Impl& impl) {
    if (Overlays().empty()) return;
    ImplPainter painter(impl);
    // Oldest first, so later overlays cover earlier ones. DrawOverlay must not create or destroy
    // an overlay, as that changes the vector under this loop.
    for (ScreenOverlay* o : Overlays())
        o->DrawOverlay(painter);
}
