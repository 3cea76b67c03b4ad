#include "engine/render/Window.h"

#include "engine/core/World.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RendererImpl.h"
#include "engine/render/Screen.h"
#include "engine/system/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

struct Window::Impl {
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    // Not owned: it points into what renderer holds and is valid only as long as that is.
    Renderer::Impl* r = nullptr; // the renderer's own state
    int gameWidth = 0;
    int gameHeight = 0;
    bool focused = true;
    bool minimized = false;
    bool mouseDown = false;
    bool fullscreen = false;
    bool gameInput = true;
    std::map<SDL_FingerID, int> fingers; // touch-screen fingers to game finger ids

    // The order matters: the renderer draws into the window, so it goes first, and the video
    // subsystem goes last. This also runs when Create gives up halfway, so the window may still be
    // null.
    ~Impl() {
        Gamepads::Close();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // What the window last showed: its size in points, its output in pixels and the picture's place
    // in that output. Pointers are mapped through these, so a click lands on what is on the screen.
    int shownWindowW = 0, shownWindowH = 0, shownOutputW = 0, shownOutputH = 0;
    Letterbox shown;

    // Call only with the window itself as the render target: with a texture as the target, SDL gives
    // the texture's size as the output size.
    void MeasureOutput() {
        SDL_GetWindowSize(window, &shownWindowW, &shownWindowH);
        SDL_GetRendererOutputSize(r->sdl, &shownOutputW, &shownOutputH);
        shown = Letterbox::Fit(gameWidth, gameHeight, shownOutputW, shownOutputH);
    }

    // The game is drawn at the size the window shows it (never above the game's own size), since the
    // window's renderer may fill pixels in software: a game-sized canvas scaled down costs several
    // times the pixels that reach the screen. False when no canvas could be made.
    bool FitCanvas() {
        bool full = shown.w >= gameWidth || shown.h >= gameHeight;
        int w = full ? gameWidth : shown.w, h = full ? gameHeight : shown.h;
        if (r->canvas && w == r->width && h == r->height) return true;
        SDL_Texture* t = SDL_CreateTexture(r->sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t) {
            Log::Warning(std::string("Could not resize the window's picture: ") + SDL_GetError());
            return r->canvas != nullptr; // the old size, scaled
        }
        if (r->canvas) SDL_DestroyTexture(r->canvas);
        r->canvas = t;
        r->width = w;
        r->height = h;
        return true;
    }

    // Window coordinates (points) to output pixels, as last shown.
    Vector2 ToOutput(float wx, float wy) {
        if (shownOutputW == 0) { // nothing shown yet
            SDL_SetRenderTarget(r->sdl, nullptr);
            MeasureOutput();
            SDL_SetRenderTarget(r->sdl, r->canvas);
        }
        return {wx * shownOutputW / std::max(shownWindowW, 1), wy * shownOutputH / std::max(shownWindowH, 1)};
    }

    // Screen pixels with the origin at the bottom left; nothing on the bars.
    std::optional<Vector2> ToScreen(float wx, float wy) {
        return shown.ToScreen(ToOutput(wx, wy), Screen::width(), Screen::height());
    }
    Vector2 ToScreenClamped(float wx, float wy) {
        return shown.ToScreenClamped(ToOutput(wx, wy), Screen::width(), Screen::height());
    }

    int FingerIdFor(SDL_FingerID id, bool create) {
        if (auto it = fingers.find(id); it != fingers.end()) return it->second;
        if (!create) return -1;
        int n = 1; // 0 is the mouse
        while (true) {
            bool used = false;
            for (auto& [k, v] : fingers)
                used = used || v == n;
            if (n == Input::SpaceFingerId || n == Input::PlayerTwoKeyFingerId ||
                (n >= Gamepads::FirstFingerId && n < Gamepads::FirstFingerId + Gamepads::MaxPads))
                used = true;
            if (!used) break;
            ++n;
        }
        fingers[id] = n;
        return n;
    }
};

namespace {
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    default:
        return KeyCode::None;
    }
}

// Mesa's OpenGL that fills pixels on the CPU (llvmpipe, softpipe, swrast: an X server without a GPU,
// Xvfb) draws the game several times slower than SDL's own software renderer, so that one is used there.
bool IsSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    constexpr unsigned GlRenderer = 0x1F01; // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (std::strstr(name, soft)) return true;
    return false;
}
} // namespace

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Create(const std::string& title, int gameWidth, int gameHeight) {
    // The window takes care of touches itself; no mouse events made up from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Could not open a window: ") + SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->gameWidth = std::max(gameWidth, 1);
    impl->gameHeight = std::max(gameHeight, 1);
    // Fit the phone-shaped screen into most of the desktop.
    SDL_Rect usable{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 800};
    float s = std::min({0.9f * usable.w / impl->gameWidth, 0.9f * usable.h / impl->gameHeight, 1.0f});
    int w = std::max(64, int(impl->gameWidth * s)), h = std::max(64, int(impl->gameHeight * s));
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        Log::Error(std::string("Could not open a window: ") + SDL_GetError());
        return nullptr;
    }
    auto rimpl = std::make_unique<Renderer::Impl>();
    rimpl->sdl = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (rimpl->sdl && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && IsSoftwareOpenGl(rimpl->sdl)) {
        SDL_DestroyRenderer(rimpl->sdl);
        rimpl->sdl = nullptr;
        // The window's own surface, shown with shared memory, not through OpenGL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!rimpl->sdl) rimpl->sdl = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!rimpl->sdl) {
        Log::Error(std::string("Could not draw in the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    impl->r = rimpl.get();
    impl->renderer = std::unique_ptr<Renderer>(new Renderer(std::move(rimpl)));
    impl->MeasureOutput();
    if (!impl->FitCanvas() || !impl->r->Init()) {
        Log::Error(std::string("Could not draw in the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderTarget(impl->r->sdl, impl->r->canvas);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl->r->sdl, &info) == 0)
        Log::Message(std::string("Window renderer: ") + info.name);
    Gamepads::Open();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Renderer& Window::renderer() { return *_impl->renderer; }
bool Window::hasFocus() const { return _impl->focused; }
bool Window::minimized() const { return _impl->minimized; }
bool Window::fullscreen() const { return _impl->fullscreen; }
void Window::SetGameInput(bool on) { _impl->gameInput = on; }

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == _impl->fullscreen) return;
    if (SDL_SetWindowFullscreen(_impl->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Could not switch fullscreen: ") + SDL_GetError());
        return;
    }
    // Changed only after SDL has agreed, so a failed switch leaves the flag matching the window.
    _impl->fullscreen = fullscreen;
}

bool Window::PollEvents(World& world) {
    Impl& w = *_impl;
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            open = false;
            continue;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
            if (!e.key.repeat) {
                SetFullscreen(!w.fullscreen);
                if (onFullscreenToggled) onFullscreenToggled(w.fullscreen);
            }
            continue;
        }
        if (!w.gameInput) {
            // A replay: the window only keeps track of whether it can be seen.
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) w.minimized = true;
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                 e.window.event == SDL_WINDOWEVENT_MAXIMIZED))
                w.minimized = false;
            if (e.type == SDL_CONTROLLERDEVICEADDED || e.type == SDL_CONTROLLERDEVICEREMOVED)
                Gamepads::HandleEvent(e); // the pads stay known, their buttons stay out of the game
            continue;
        }
        if (Gamepads::HandleEvent(e)) continue;
        switch (e.type) {
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (!w.focused) {
                    w.focused = true;
                    Input::Report({InputEventKind::Focus, 1, {}});
                    Application::SetFocused(true);
                    world.SendApplicationFocus(true);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (w.focused) {
                    w.focused = false;
                    Input::Report({InputEventKind::Focus, 0, {}});
                    Application::SetFocused(false);
                    world.SendApplicationFocus(false);
                }
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!w.minimized) {
                    w.minimized = true;
                    Input::Report({InputEventKind::Pause, 1, {}});
                    world.SendApplicationPause(true);
                }
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                if (w.minimized) {
                    w.minimized = false;
                    Input::Report({InputEventKind::Pause, 0, {}});
                    world.SendApplicationPause(false);
                }
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A press on a bar touches nothing.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !w.mouseDown) {
                if (auto p = w.ToScreen(float(e.button.x), float(e.button.y))) {
                    w.mouseDown = true;
                    Input::FingerDown(Input::MouseFingerId, *p);
                }
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && w.mouseDown) {
                w.mouseDown = false;
                Input::FingerUp(Input::MouseFingerId,
                                w.ToScreenClamped(float(e.button.x), float(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::SetMousePosition(w.ToScreenClamped(float(e.motion.x), float(e.motion.y)));
            if (w.mouseDown)
                Input::FingerMove(Input::MouseFingerId,
                                  w.ToScreenClamped(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(w.window, &ww, &wh);
            float fx = e.tfinger.x * ww, fy = e.tfinger.y * wh;
            std::optional<Vector2> onPicture = w.ToScreen(fx, fy);
            if (e.type == SDL_FINGERDOWN && !onPicture) break; // on a bar
            int id = w.FingerIdFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            Vector2 p = onPicture ? *onPicture : w.ToScreenClamped(fx, fy);
            if (e.type == SDL_FINGERDOWN)
                Input::FingerDown(id, p);
            else if (e.type == SDL_FINGERMOTION)
                Input::FingerMove(id, p);
            else {
                Input::FingerUp(id, p);
                w.fingers.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat) Input::KeyDown(MapKey(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Input::KeyUp(MapKey(e.key.keysym.sym));
            break;
        default:
            break;
        }
    }
    return open;
}

void Window::Present() {
    Renderer::Impl& r = *_impl->r;
    SDL_SetRenderTarget(r.sdl, nullptr);
    SDL_SetRenderDrawColor(r.sdl, 0, 0, 0, 255);
    SDL_RenderClear(r.sdl);
    _impl->MeasureOutput();
    const Letterbox& shown = _impl->shown;
    SDL_Rect box{shown.x, shown.y, shown.w, shown.h};
    SDL_SetTextureBlendMode(r.canvas, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r.sdl, r.canvas, nullptr, &box);
    SDL_RenderPresent(r.sdl);
    _impl->FitCanvas(); // a resize shows scaled for one frame, then the next is drawn at the new size
    SDL_SetRenderTarget(r.sdl, r.canvas);
}
