#pragma once
#include "engine/math/Color.h"

#include <memory>
#include <string>

class World;
class Window;

// Draws a world onto a target: every enabled camera's view of the sprite renderers and world-space
// canvases, then the screen-overlay canvases. The target is an offscreen software surface (tests,
// headless runs, screenshots) or a window. Textures of sprites, materials and texts are cached.
class Renderer {
  public:
    // A software renderer on an offscreen surface of `width` x `height` pixels; works without a display.
    // nullptr (with an error logged) when SDL cannot make one.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int width() const;
    int height() const;

    void Draw(World& world);
    // What the target shows now. x from the left, y from the top, as in the saved picture.
    Color PixelAt(int x, int y) const;
    // Writes what the target shows as a PNG; false (with an error logged) on failure.
    bool SavePNG(const std::string& path) const;

    // Counters for tests and benchmarks.
    long drawCount() const;     // sprites, images and texts drawn by the last Draw
    long textRenders() const;   // times any text was rasterised since the renderer was made
    long spriteUploads() const; // sprite textures made since the renderer was made
    long scaledCopies() const;  // copies scaled ahead of drawing (software targets) since then

    struct Impl;

  private:
    friend class Window;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};
