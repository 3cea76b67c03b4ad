#pragma once
// Internal to the engine's drawing code (Renderer and Window).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

class Camera;
class Canvas;
class GameObject;
class Image;
class Material;
class Sprite;
class SpriteRenderer;
class Text;

// Maps a point in world space to screen pixels (origin bottom left).
struct Projector {
    const Camera* camera = nullptr; // nullptr: world space is screen space (overlay canvases)
    Vector3 operator()(Vector3 p) const;
};

struct Renderer::Impl {
    Impl();
    ~Impl(); // frees the textures; the last renderer to go closes the fonts as well
    bool Init();

    SDL_Surface* surface = nullptr; // offscreen target, or nullptr for a window
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* canvas = nullptr; // a window's game-sized target
    int width = 0;
    int height = 0;
    SDL_Texture* white = nullptr;

    struct TextTexture_ {
        SDL_Texture* texture;
        int w, h;
        long lastUsed;
        std::string text;
        int px, style, wrap, halign;
        float spacing;
        int maxLines;
    };
    struct Item {
        SpriteRenderer* r;
        float z;
    };
    // A texture's copy already scaled to the size it is drawn at, for a software target, where a scaled
    // copy costs a temporary surface and a stretch per draw. Made once the same copy repeats from one
    // draw to the next, and kept per source texture: dropped with it, or when the copy changes.
    struct Prescaled {
        SDL_Rect src{};
        int w = 0, h = 0;
        long lastUsed = 0;
        SDL_Texture* texture = nullptr; // nullptr: seen once, not made yet
    };
    bool prescale = false; // the target is software
    std::unordered_map<SDL_Texture*, Prescaled> prescaled;
    long prescaledMade = 0;
    std::unordered_map<uint64_t, SDL_Texture*> sprites;
    std::unordered_map<uint64_t, TextTexture_> texts;
    std::vector<Item> items;
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    long drawSerial = 0;
    long drawCount = 0;
    long textRenders = 0;
    long spriteUploads = 0;

    void DrawWorld(World& world);
    void Clear(Color c);
    void DrawSprite(const SpriteRenderer& r, const Camera& cam);
    void DrawCanvas(Canvas& canvas, const Camera* camera);
    void DrawTree(GameObject* o, const Projector& proj, bool root);
    void DrawImage(const Image& img, const Projector& proj);
    void DrawText(const Text& t, const Projector& proj);
    SDL_Texture* SpriteTexture(const Sprite* sprite, const Material* material);
    SDL_Texture* TextTexture(const Text& t, int px, int wrapPx, int maxLines, int& w, int& h);
    // Corners in screen pixels (origin bottom left): bottom-left, top-left, top-right, bottom-right.
    void DrawQuad(SDL_Texture* tex, const Vector3 screen[4], float u0, float v0, float u1, float v1, Color c);
    Vector2 ToTarget(Vector3 screen) const;
    // `tex`'s `src` scaled to w x h, when the same copy was drawn in the last draw too; else nullptr.
    SDL_Texture* PrescaledCopy(SDL_Texture* tex, const SDL_Rect& src, int w, int h);
    void DestroyTexture(SDL_Texture* tex); // with its scaled copy
    bool ReadPixels(SDL_Rect* rect, void* pixels, int pitch) const;
};

// Draws every ScreenOverlay over the frame (ScreenOverlay.cpp).
void DrawScreenOverlays(Renderer::Impl& impl);
