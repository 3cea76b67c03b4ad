#pragma once

// The screen the game sees, in pixels: 1080x1920 (a phone held upright) unless the command line
// asks for another size. The window scales it to fit the desktop; headless runs draw it offscreen.
class Screen {
  public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    static int width() { return _width; }
    static int height() { return _height; }
    static void SetSize(int width, int height);

  private:
    static inline int _width = DefaultWidth;
    static inline int _height = DefaultHeight;
};
