#pragma once
#include <functional>
#include <memory>
#include <string>

class Renderer;
class World;

// The desktop window: portrait, resizable, showing the game's screen scaled to fit with letterboxing.
// The mouse's left button is finger 0 and touch-screen fingers are touches, both mapped through the
// letterbox (presses on the bars touch nothing); Space and the shift keys tap (Input), Escape is the back
// key; focus and minimise reach the world's components. Game controllers play too (Gamepads). F11 switches
// between the window and desktop fullscreen.
class Window {
  public:
    // nullptr, with an error logged, when no window can be opened.
    static std::unique_ptr<Window> Create(const std::string& title, int gameWidth, int gameHeight);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Renderer& renderer();
    // Reads the pending window events. Returns false once the window has been closed.
    bool PollEvents(World& world);
    void Present();
    bool hasFocus() const;
    bool minimized() const;

    // Desktop fullscreen, letterboxed as the window is.
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    // Called after F11 switched fullscreen on or off.
    std::function<void(bool fullscreen)> onFullscreenToggled;
    // Off: the person's mouse, keys, pads, focus and minimise do not reach the game (a replay plays);
    // closing the window and F11 still work.
    void SetGameInput(bool on);

    struct Impl;

  private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};
