/*
 * Lays out a figure and a name for each avatar that AvatarsWithLooks returns, in rows of six.
 * Figures are world objects and names are canvas texts, so CanvasPointOf converts each name's
 * world position.
 */
#include "scenes/AvatarSheetScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scenes/AvatarFigure.h"
#include "scenes/AvatarTexts.h"
#include "scenes/SceneFlowBuilder.h"

namespace {
constexpr int Columns = 6;
constexpr float CellW = 1.8f, CellH = 4.7f;
constexpr float FigureScale = 1.05f;
} // namespace

void BuildAvatarSheetScene(World& world) {
    BuildMenuCamera(world, Color::Rgb(0x9CD3F2));
    GameObject* canvas = BuildMenuCanvas(world)->gameObject();
    int i = 0;
    for (PlayerAvatar avatar : AvatarsWithLooks(world)) {
        int col = i % Columns, row = i / Columns;
        ++i;
        // Centres the row on x = 0: column 0 is at -4.5 and column 5 at 4.5. Rows go down from the
        // top edge at 9.6, with centres at 7.25, then 2.55.
        float x = -CellW * (Columns - 1) / 2 + CellW * float(col);
        float y = 9.6f - CellH * (float(row) + 0.5f);
        GameObject* figure =
            BuildAvatarFigure(world, avatar, nullptr, {.withBat = true, .scale = FigureScale});
        // The counter has already moved on, so a missing figure leaves its cell empty.
        if (!figure) continue;
        figure->transform.SetLocalPosition({x - 0.25f, y + 0.5f, 0});
        Text* name = UiFactory::CreateText(std::string(EnumName(avatar)) + "Name", canvas,
                                           CanvasPointOf({x, y - 1.25f}), {180, 90},
                                           AvatarDisplayName(avatar), 22, Color::Rgb(0x1B1B25));
        name->fontStyle = FontStyle::Bold;
    }
}
