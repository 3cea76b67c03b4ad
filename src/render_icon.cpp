// smashwall-icon SIZE FILE.png: draws the game's application icon, SIZE pixels square, into a PNG file.
// The build runs it for the installed icons, so they always show the game's current art.
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "scenes/AppIconBuilder.h"

#include <charconv>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    int size = 0;
    std::string text = argc == 3 ? argv[1] : "";
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (argc != 3 || ec != std::errc() || p != text.data() + text.size() || size < 16 || size > 1024) {
        std::cerr << "usage: smashwall-icon SIZE FILE.png (SIZE from 16 to 1024)\n";
        return 2;
    }
    Screen::SetSize(size, size);
    World world;
    world.Build([&] { BuildAppIcon(world); });
    auto renderer = Renderer::CreateOffscreen(size, size);
    if (!renderer) return 1;
    renderer->Draw(world);
    if (!renderer->SavePNG(argv[2])) {
        std::cerr << "smashwall-icon: could not write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
