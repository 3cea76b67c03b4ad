/*
 * Draws a world through SDL, camera by camera, and reads the result back as pixels or a PNG.
 * DrawWorld sorts the cameras, sprites and canvases, and the sprite, image and text methods turn
 * each into four screen corners and a texture for DrawQuad, which does the clipping, tinting and
 * copying. Textures for sprites, texts and scaled copies are cached, and drawSerial, raised once
 * per draw, tells how recently a text or scaled copy was used. Fonts are shared by the live
 * renderers and closed when the last one goes.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/FallbackFont.h"
#include "engine/render/FontCache.h"
#include "engine/render/Material.h"
#include "engine/render/RendererImpl.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTrail.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace {
// How many draws a text picture may go unused before it is dropped.
constexpr long TextKeepDraws = 120;
// Scaled copies smaller than this are cheap enough to stretch at every draw.
constexpr int PrescaleMinPixels = 64 * 64;

// Values outside 0..1 are clamped before scaling, so 1.7 gives 255, and 0.5 rounds up to 128.
Uint8 Byte(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// FNV-1a over raw bytes. Passing one result in as the next `h` chains several values into one key,
// and their order matters.
uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}
template <class T> uint64_t FnvOf(uint64_t h, const T& v) { return Fnv(h, &v, sizeof(v)); }

// Renderers alive now: the fonts are shared between them.
int g_liveRenderers = 0;
// One axis of an axis-aligned copy: texels [s, s + n) drawn over pixels [d, d + len), mirrored when
// `flip`. Keeps only the texels that can show on [0, limit), one more each side for the linear filter,
// and the pixels they cover, so no renderer scales what falls off the target (the software renderer
// scales the whole copy into a temporary surface first). False when nothing shows.
bool ClipAxis(int& s, int& n, float& d, float& len, bool flip, float limit) {
    if (d >= 0 && d + len <= limit) return true;
    float v0 = std::max(d, 0.0f), v1 = std::min(d + len, limit);
    if (v1 <= v0 || n <= 0) return false;
    // With 100 texels over [-50, 150) and a limit of 100, a texel covers 2 pixels and texels 25 to
    // 75 show. The margin widens that to 24..76, so the copy becomes 52 texels drawn from -2 over
    // 104 pixels.
    float perTexel = len / float(n);
    float t0 = (v0 - d) / perTexel, t1 = (v1 - d) / perTexel;
    // A mirrored copy shows its last texels first, so the visible range is reflected before it is
    // widened.
    if (flip) std::tie(t0, t1) = std::pair{float(n) - t1, float(n) - t0};
    int a = std::max(0, int(std::floor(t0)) - 1), b = std::min(n, int(std::ceil(t1)) + 1);
    if (a == 0 && b == n) return true;
    // The pixels cut off at the low end belong to the texels dropped there: those before `a`
    // normally, those after `b` when mirrored. The texel size stays the same, so the part that
    // shows does not shift.
    d += float(flip ? n - b : a) * perTexel;
    len = float(b - a) * perTexel;
    s += a;
    n = b - a;
    return true;
}

// Relies on the anchors being numbered in rows of three, left to right: 5 gives 2, the right edge.
int HorizontalOf(TextAnchor a) { return int(a) % 3; } // 0 left, 1 centre, 2 right
} // namespace

// Without a camera the points are taken as screen pixels already, which is how DrawCanvas draws
// canvases outside world space.
Vector3 Projector::operator()(Vector3 p) const { return camera ? camera->WorldToScreenPoint(p) : p; }

Renderer::Impl::Impl() { ++g_liveRenderers; }

// Order matters: SDL textures belong to their renderer and must go before it, and the surface goes
// last because the software renderer draws into it. The null checks let a half-built Impl be
// destroyed, as when CreateOffscreen gives up.
Renderer::Impl::~Impl() {
    for (auto& [k, t] : sprites)
        if (t) SDL_DestroyTexture(t);
    for (auto& [k, t] : texts)
        SDL_DestroyTexture(t.texture);
    for (auto& [k, p] : prescaled)
        if (p.texture) SDL_DestroyTexture(p.texture);
    if (white) SDL_DestroyTexture(white);
    if (canvas) SDL_DestroyTexture(canvas);
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    if (--g_liveRenderers == 0) FontCache::CloseAll();
}

bool Renderer::Impl::Init() {
    SDL_RendererInfo info;
    // Scaled copies are kept only for the software renderer. If SDL cannot describe the renderer,
    // they stay off.
    prescale = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    Uint32 px = 0xffffffffu;
    white = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!white) return false;
    SDL_UpdateTexture(white, nullptr, &px, 4);
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    return true;
}

SDL_Texture* Renderer::Impl::SpriteTexture(const Sprite* sprite, const Material* material) {
    MaterialKind kind = material ? material->kind() : MaterialKind::Default;
    // The three material kinds fit in the four keys set aside for each sprite, so sprite 5 in
    // RedScale has key 22. Materials of the same kind share one texture.
    uint64_t key = sprite->id() * 4 + uint64_t(kind);
    if (auto it = sprites.find(key); it != sprites.end()) return it->second;
    const std::vector<uint32_t>& rgba = sprite->Pixels(material);
    int w = sprite->width(), h = sprite->height();
    std::vector<uint32_t> argb(rgba.size());
    // Turns RGBA words into ARGB by moving alpha from the lowest byte to the highest: 0x11223344
    // becomes 0x44112233.
    for (size_t i = 0; i < rgba.size(); ++i)
        argb[i] = (rgba[i] >> 8) | (rgba[i] << 24);
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error(std::string("Could not make a texture for sprite ") + sprite->name() + ": " +
                   SDL_GetError());
        // The null is cached as well, so a failed sprite is neither retried nor logged at each
        // draw; DrawQuad skips a null texture.
        sprites[key] = nullptr;
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    ++spriteUploads;
    sprites[key] = t;
    return t;
}

// Scales from the Screen's size to the target's and flips y. On a target 200 high with a screen
// 100 high, a screen y of 25 lands at 150 from the top.
Vector2 Renderer::Impl::ToTarget(Vector3 screen) const {
    float sx = float(width) / Screen::width(), sy = float(height) / Screen::height();
    return {screen.x * sx, height - screen.y * sy};
}

// The scaled copy must go with its source. Copies are found by the texture's address, which SDL
// may hand out again, and a new texture would then be drawn with the old one's picture.
void Renderer::Impl::DestroyTexture(SDL_Texture* tex) {
    if (auto it = prescaled.find(tex); it != prescaled.end()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        prescaled.erase(it);
    }
    SDL_DestroyTexture(tex);
}

// Returns a copy of `src` already stretched to w x h, or null when the caller should stretch it
// itself. A copy is made only once the same request comes in two draws running, so a picture whose
// size keeps changing never pays for one. Each texture holds a single copy, and a different
// rectangle or size discards it.
SDL_Texture* Renderer::Impl::PrescaledCopy(SDL_Texture* tex, const SDL_Rect& src, int w, int h) {
    Prescaled& p = prescaled[tex];
    bool same = p.w == w && p.h == h && p.src.x == src.x && p.src.y == src.y && p.src.w == src.w &&
                p.src.h == src.h;
    bool repeated = same && (p.texture || p.lastUsed == drawSerial - 1);
    if (!same && p.texture) {
        SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
    }
    // The request is recorded even when no copy is made, since the next draw compares against it.
    p.src = src;
    p.w = w;
    p.h = h;
    p.lastUsed = drawSerial;
    if (!repeated || p.texture) return p.texture;
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(tex, &blend);
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    // The copy must hold the plain pixels and their alpha. DrawQuad tints it when drawing, so a
    // tint left on here would be applied twice.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetRenderTarget(sdl, t);
    SDL_Rect all{0, 0, w, h};
    SDL_RenderCopy(sdl, tex, &src, &all);
    SDL_SetRenderTarget(sdl, target);
    SDL_SetTextureBlendMode(tex, blend);
    SDL_SetTextureColorMod(tex, r, g, b);
    SDL_SetTextureAlphaMod(tex, a);
    // The copy then blends onto the target just as its source would.
    SDL_SetTextureBlendMode(t, blend);
    ++prescaledMade;
    p.texture = t;
    return t;
}

// The common end of sprites, images and texts. Upright quads, mirrored or not, go out as rectangle
// copies that can be clipped and prescaled; turned or skewed ones go out as two triangles. Quads
// that are invisible, off the target or thinner than a hundredth of a pixel are dropped before
// they are counted.
void Renderer::Impl::DrawQuad(SDL_Texture* tex, const Vector3 screen[4], float u0, float v0, float u1,
                              float v1, Color c) {
    if (!tex || Byte(c.a) == 0) return;
    Vector2 p[4];
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        p[i] = ToTarget(screen[i]);
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    if (maxX < 0 || maxY < 0 || minX > width || minY > height) return;
    if (maxX - minX < 0.01f || maxY - minY < 0.01f) return;
    ++drawCount;
    const float e = 0.01f;
    // Corners: bottom-left, top-left, top-right, bottom-right (target y grows downwards).
    bool axisAligned = std::fabs(p[0].x - p[1].x) < e && std::fabs(p[2].x - p[3].x) < e &&
                       std::fabs(p[0].y - p[3].y) < e && std::fabs(p[1].y - p[2].y) < e;
    if (axisAligned) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // Texture coordinates from 0 to 1 become whole texels, as SDL's source rectangle needs.
        SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround(v0 * th)), int(std::lround((u1 - u0) * tw)),
                     int(std::lround((v1 - v0) * th))};
        SDL_FRect dst{minX, minY, maxX - minX, maxY - minY};
        int flip = SDL_FLIP_NONE;
        // The destination holds only the smallest and largest coordinates, so mirroring is read
        // back from the corner order. A half turn comes out as both flips.
        if (p[0].x > p[3].x) flip |= SDL_FLIP_HORIZONTAL;
        if (p[1].y > p[0].y) flip |= SDL_FLIP_VERTICAL;
        if (!ClipAxis(src.x, src.w, dst.x, dst.w, flip & SDL_FLIP_HORIZONTAL, float(width)) ||
            !ClipAxis(src.y, src.h, dst.y, dst.h, flip & SDL_FLIP_VERTICAL, float(height)))
            return;
        if (tex == white) { // a plain rectangle: no texture to stretch
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
            SDL_RenderFillRectF(sdl, &dst);
            return;
        }
        // The software renderer draws a copy at whole pixels, its size cut to an int.
        int w = int(dst.w), h = int(dst.h);
        // A copy pays off only for an unmirrored picture that really changes size and covers at
        // least 4096 pixels. At equal size there is no stretching to save.
        if (prescale && flip == SDL_FLIP_NONE && (w != src.w || h != src.h) && w * h >= PrescaleMinPixels) {
            if (SDL_Texture* scaled = PrescaledCopy(tex, src, w, h)) {
                tex = scaled;
                src = {0, 0, w, h};
            }
        }
        // The mods stay on the texture after the draw, so they are set again for every copy.
        SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(tex, Byte(c.a));
        SDL_RenderCopyExF(sdl, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    // The tint travels in the vertices here rather than in the texture's mods.
    SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    // Texture rows run downwards, so the bottom corners take v1 and the top ones v0, in the corner
    // order given above.
    const float uv[4][2] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{{p[i].x, p[i].y}, col, {uv[i][0], uv[i][1]}};
    // Two triangles sharing the diagonal from bottom left to top right.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, tex, v, 4, indices, 6);
}

void Renderer::Impl::Clear(Color c) {
    // Blending is off and alpha is full, so the old picture is replaced whatever alpha the
    // camera's background has.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    SDL_RenderClear(sdl);
}

// Needs a sprite to be set; DrawWorld filters out renderers without one.
void Renderer::Impl::DrawSprite(const SpriteRenderer& r, const Camera& cam) {
    const Sprite* s = r.sprite;
    const Transform::Matrix m = r.transform().WorldMatrix();
    Vector2 size = s->size();
    // The pivot is the local origin: size 2x1 with pivot (0.5, 0) spans x from -1 to 1 and y from
    // 0 to 1.
    float x0 = -s->pivot().x * size.x, x1 = x0 + size.x;
    float y0 = -s->pivot().y * size.y, y1 = y0 + size.y;
    // Swapping the ends mirrors the picture within the same rectangle, not about the pivot.
    if (r.flipX) std::swap(x0, x1);
    if (r.flipY) std::swap(y0, y1);
    Vector3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    for (auto& c : corners)
        c = cam.WorldToScreenPoint(m.Apply(c));
    const Material* mat = r.material;
    // The material acts on the tint here and on the pixels in SpriteTexture.
    Color col = mat ? mat->Apply(r.color) : r.color;
    DrawQuad(SpriteTexture(s, mat), corners, 0, 0, 1, 1, col);
}

namespace {
void LocalToScreen(const Transform::Matrix& m, const Projector& proj, Vector3 corners[4]) {
    for (int i = 0; i < 4; ++i)
        corners[i] = proj(m.Apply(corners[i]));
}

// Screen pixels per local unit along the element's y axis.
float PixelScale(const Transform::Matrix& m, const Projector& proj) {
    // Projecting two points one unit apart takes in the scale of the element, its parents and the
    // camera, and is not upset by rotation. Only the y axis is measured.
    Vector3 a = proj(m.Apply({0, 0, 0})), b = proj(m.Apply({0, 1, 0}));
    Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y);
}
} // namespace

void Renderer::Impl::DrawImage(const Image& img, const Projector& proj) {
    RectTransform* rt = img.rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (img.sprite && img.preserveAspect && r.width > 0 && r.height > 0) {
        // Shrinks the rectangle to the sprite's proportions and centres it. A 2:1 sprite in a
        // 100x100 rectangle becomes 100x50, moved up by 25.
        float sa = float(img.sprite->width()) / float(img.sprite->height());
        float ra = r.width / r.height;
        if (sa > ra) {
            float h = r.width / sa;
            r = Rect(r.x, r.y + (r.height - h) / 2, r.width, h);
        } else {
            float w = r.height * sa;
            r = Rect(r.x + (r.width - w) / 2, r.y, w, r.height);
        }
    }
    Vector3 corners[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    LocalToScreen(img.transform().WorldMatrix(), proj, corners);
    const Material* mat = img.material;
    Color col = img.drawColor();
    if (mat) col = mat->Apply(col);
    // An image without a sprite is a plain rectangle in its colour, which DrawQuad fills without a
    // texture copy when it is upright.
    SDL_Texture* tex = img.sprite ? SpriteTexture(img.sprite, mat) : white;
    DrawQuad(tex, corners, 0, 0, 1, 1, col);
}

// Returns the text laid out and rendered in white, with its size in `w` and `h`, from the cache
// when nothing that shapes it has changed. Colour is left out of the key because DrawQuad tints
// the texture, so a fading text is not rendered again. On failure or an empty layout it returns
// null, leaves `w` and `h` alone and caches nothing.
SDL_Texture* Renderer::Impl::TextTexture(const Text& t, int px, int wrapPx, int maxLines, int& w, int& h) {
    bool bold = t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldAndItalic;
    bool italic = t.fontStyle == FontStyle::Italic || t.fontStyle == FontStyle::BoldAndItalic;
    int halign = HorizontalOf(t.alignment);
    int style = int(t.fontStyle);
    uint64_t key = Fnv(1469598103934665603ull, t.text.data(), t.text.size());
    key = FnvOf(key, px);
    key = FnvOf(key, style);
    key = FnvOf(key, wrapPx);
    key = FnvOf(key, halign);
    key = FnvOf(key, t.lineSpacing);
    key = FnvOf(key, maxLines);
    auto it = texts.find(key);
    if (it != texts.end()) {
        TextTexture_& e = it->second;
        // Different texts can share a hash, so the fields are compared in full. On a mismatch the
        // old entry gives up its place to the new text.
        if (e.text == t.text && e.px == px && e.style == style && e.wrap == wrapPx && e.halign == halign &&
            e.spacing == t.lineSpacing && e.maxLines == maxLines) {
            e.lastUsed = drawSerial;
            w = e.w;
            h = e.h;
            return e.texture;
        }
        DestroyTexture(e.texture);
        texts.erase(it);
    }
    TTF_Font* font = FontCache::Get(px, bold, italic);
    if (!font) return nullptr;
    TextLines lines = LayoutText(font, t.text, wrapPx, t.lineSpacing, maxLines);
    if (lines.width <= 0 || lines.height <= 0) return nullptr;
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, lines.width, lines.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    // White at zero alpha, so linear filtering at the glyph edges does not draw in a dark fringe.
    SDL_FillRect(block, nullptr, 0x00ffffffu);
    SDL_Color whiteColor{255, 255, 255, 255};
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        if (lines.lines[i].empty()) continue;
        SDL_Surface* line = FallbackFont::Render(font, lines.lines[i], whiteColor);
        if (!line) continue;
        // A 60 pixel line in a block 100 wide starts at 0, 20 or 40 for left, centre and right.
        int x = halign == 0 ? 0 : (halign == 1 ? (lines.width - line->w) / 2 : lines.width - line->w);
        SDL_Rect dst{x, int(i) * lines.lineHeight, line->w, line->h};
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, block, &dst);
        SDL_FreeSurface(line);
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, block);
    SDL_FreeSurface(block);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    ++textRenders;
    // The entry starts with the current serial, so the sweep in DrawWorld counts its age from now.
    TextTexture_ e{tex,   lines.width, lines.height, drawSerial,    t.text,  px,
                   style, wrapPx,      halign,       t.lineSpacing, maxLines};
    texts.emplace(key, std::move(e));
    w = lines.width;
    h = lines.height;
    return tex;
}

void Renderer::Impl::DrawText(const Text& t, const Projector& proj) {
    if (t.text.empty() || t.fontSize <= 0) return;
    RectTransform* rt = t.rectTransform();
    if (!rt) return;
    Color col = t.drawColor();
    if (t.material) col = t.material->Apply(col);
    if (col.a <= 0) return;
    const Transform::Matrix m = t.transform().WorldMatrix();
    // The font is chosen for the size the text has on screen, so glyphs are rendered near their
    // final size rather than stretched from the nominal font size.
    float scale = PixelScale(m, proj);
    if (scale <= 1e-4f) return;
    TextPlacement place = t.PlacementAt(scale);
    if (place.pixelSize < 1) return;
    int tw = 0, th = 0;
    SDL_Texture* tex = TextTexture(t, place.pixelSize, place.wrapPixels, place.maxLines, tw, th);
    if (!tex) return;
    // Goes back from pixels to local units, since the corners are projected again: at scale 2, a
    // texture of 80x20 covers 40x10 units.
    float bw = tw / scale, bh = th / scale;
    Rect block = t.BlockIn(bw, bh);
    float x = block.x, y = block.y;
    Vector3 corners[4] = {{x, y, 0}, {x, y + bh, 0}, {x + bw, y + bh, 0}, {x + bw, y, 0}};
    LocalToScreen(m, proj, corners);
    DrawQuad(tex, corners, 0, 0, 1, 1, col);
}

// Draws an object's own graphics before its children, and the children in order, so later ones
// cover earlier ones. An inactive object hides its whole subtree.
void Renderer::Impl::DrawTree(GameObject* o, const Projector& proj, bool root) {
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components()) {
        Component* comp = c.get();
        if (!root) {
            // A disabled nested canvas ends the walk here: the rest of its object's components and
            // everything beneath it stay undrawn.
            if (auto* nested = dynamic_cast<Canvas*>(comp); nested && !nested->enabled()) return;
        }
        auto* g = dynamic_cast<Graphic*>(comp);
        if (!g || !g->enabled()) continue;
        if (auto* img = dynamic_cast<Image*>(g))
            DrawImage(*img, proj);
        else if (auto* txt = dynamic_cast<Text*>(g))
            DrawText(*txt, proj);
    }
    for (GameObject* child : o->children())
        DrawTree(child, proj, false);
}

void Renderer::Impl::DrawCanvas(Canvas& canvas, const Camera* camera) {
    canvas.SyncRoot();
    Projector proj{camera};
    DrawTree(canvas.gameObject(), proj, true);
}

void Renderer::Impl::DrawWorld(World& world) {
    // Work put off during frames that nobody saw must be finished before positions are read for
    // the picture.
    if (auto* ui = world.GetSystem<UISystem>()) ui->CatchUp();
    SpriteTrail::CatchUp();
    // Raised before anything is drawn, because the text and scaled-copy caches stamp their entries
    // with it.
    ++drawSerial;
    drawCount = 0;

    cameras.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // The stable sort leaves cameras of equal depth in the order they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    canvases.clear();
    for (Canvas* c : Canvas::allCanvases())
        if (c->isRootCanvas()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    // The first camera clears the target even when its flags say Nothing, in black, so the last
    // picture never shows through. Later cameras with Nothing draw over what is there, while
    // SolidColor wipes the cameras before it.
    bool cleared = false;
    for (Camera* cam : cameras) {
        if (cam->clearFlags == CameraClearFlags::SolidColor) {
            Clear(cam->backgroundColor);
            cleared = true;
        } else if (!cleared) {
            Clear(Color::black());
            cleared = true;
        }
        items.clear();
        for (SpriteRenderer* r : SpriteRenderer::enabledRenderers()) {
            if (!r->sprite || r->color.a <= 0 || !cam->IsLayerVisible(r->gameObject()->layer)) continue;
            items.push_back({r, r->transform().position().z});
        }
        // Layer comes first, then order, then depth. The serial settles what is left, because
        // std::sort may otherwise shuffle equal items from one draw to the next and make them
        // flicker.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
            if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
            if (a.z != b.z) return a.z > b.z; // farther first
            return a.r->serial() < b.r->serial();
        });
        for (const Item& it : items)
            DrawSprite(*it.r, *cam);
        // World-space canvases come after all of this camera's sprites, whatever their depth.
        for (Canvas* c : canvases)
            if (c->renderMode == RenderMode::WorldSpace && cam->IsLayerVisible(c->gameObject()->layer))
                DrawCanvas(*c, cam);
    }
    if (!cleared) Clear(Color::black());
    // The other canvases are drawn once, after the last camera, so no camera's clear can wipe
    // them.
    for (Canvas* c : canvases)
        if (c->renderMode != RenderMode::WorldSpace) DrawCanvas(*c, nullptr);
    DrawScreenOverlays(*this);

    // The sweep runs at every 60th draw, so a text is dropped 121 to 180 draws after its last use.
    if (drawSerial % 60 == 0) {
        for (auto it = texts.begin(); it != texts.end();) {
            if (drawSerial - it->second.lastUsed > TextKeepDraws) {
                DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
        // A scaled copy is a whole picture's worth of pixels: kept only while it is drawn.
        for (auto it = prescaled.begin(); it != prescaled.end();) {
            // A copy used in this draw or the one before survives, which is the span PrescaledCopy
            // looks back over.
            if (drawSerial - it->second.lastUsed > 1) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = prescaled.erase(it);
            } else {
                ++it;
            }
        }
    }
    // SDL queues its drawing; the flush carries it out before the method returns.
    SDL_RenderFlush(sdl);
}

// A null `rect` reads the whole target. Pixels come out as ARGB words, and `pitch` is the length
// of a row in bytes.
bool Renderer::Impl::ReadPixels(SDL_Rect* rect, void* pixels, int pitch) const {
    return SDL_RenderReadPixels(sdl, rect, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
}

// ---------------------------------------------------------------------------------------------------

Renderer::Renderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    auto impl = std::make_unique<Impl>();
    // Sizes below 1 are raised to 1, so the surface always has a pixel.
    impl->width = std::max(width, 1);
    impl->height = std::max(height, 1);
    impl->surface =
        SDL_CreateRGBSurfaceWithFormat(0, impl->width, impl->height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) {
        Log::Error(std::string("Could not make an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    impl->sdl = SDL_CreateSoftwareRenderer(impl->surface);
    // On failure the Impl is destroyed on return and frees whatever was made so far.
    if (!impl->sdl || !impl->Init()) {
        Log::Error(std::string("Could not make a software renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

int Renderer::width() const { return _impl->width; }
int Renderer::height() const { return _impl->height; }
void Renderer::Draw(World& world) { _impl->DrawWorld(world); }
long Renderer::drawCount() const { return _impl->drawCount; }
long Renderer::textRenders() const { return _impl->textRenders; }
long Renderer::spriteUploads() const { return _impl->spriteUploads; }
long Renderer::scaledCopies() const { return _impl->prescaledMade; }

// Counts from the top left of the target, unlike screen points. A pixel outside, or one that
// cannot be read, comes back as clear, the same as a transparent pixel.
Color Renderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _impl->width || y >= _impl->height) return Color::clear();
    Uint32 px = 0;
    SDL_Rect r{x, y, 1, 1};
    if (!_impl->ReadPixels(&r, &px, 4)) return Color::clear();
    // The word 0xFF800000 gives red 128/255, about 0.5, no green or blue, and full alpha.
    return {((px >> 16) & 0xff) / 255.0f, ((px >> 8) & 0xff) / 255.0f, (px & 0xff) / 255.0f,
            ((px >> 24) & 0xff) / 255.0f};
}

bool Renderer::SavePNG(const std::string& path) const {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, _impl->width, _impl->height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    bool ok = _impl->ReadPixels(nullptr, shot->pixels, shot->pitch);
    if (ok) {
        // The picture is opaque whatever the renderer left in the alpha channel.
        auto* p = static_cast<Uint32*>(shot->pixels);
        // Rows may be padded, so the step between them is the pitch in words, not the width.
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x)
                p[y * (shot->pitch / 4) + x] |= 0xff000000u;
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    // Reading and writing failures both end here, and the surface is freed either way.
    if (!ok) Log::Error("Screenshot failed: could not write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(shot);
    return ok;
}
