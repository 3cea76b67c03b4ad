// The home screen without a mouse: the focus goes over its buttons, world-drawn ones included, and Enter
// starts a game.
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "rally/Player.h"
#include "scenes/SplashScene.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
class HomeFocusTest : public TestWorld {
  protected:
    HomeFocusTest() {
        SceneManager::RegisterScene(SplashSceneName, BuildSplashScene);
        SceneManager::RegisterScene("game_pell", [](World& w) { w.CreateObject("Game"); });
        SceneManager::RegisterScene("2players", [](World& w) { w.CreateObject("Match"); });
    }
    void Key(KeyCode key) {
        Input::KeyDown(key);
        Frames(1);
        Input::KeyUp(key);
        Frames(1);
    }
    std::string Focused() const {
        EventSystem* es = EventSystem::current();
        return es && es->focusShown() ? es->focused()->gameObject()->name : "-";
    }
    // Tabs round the screen once: the focus's stops in order.
    std::vector<std::string> TabRound() {
        std::vector<std::string> seen;
        for (int i = 0; i < 20; ++i) {
            Key(KeyCode::Tab);
            if (!seen.empty() && Focused() == seen.front()) break;
            seen.push_back(Focused());
        }
        return seen;
    }

    TempDataDir data;
};
} // namespace

TEST_F(HomeFocusTest, TheFocusReachesTheWorldButtonsAndEnterStartsAGame) {
    ASSERT_TRUE(world->LoadSceneNow(SplashSceneName));
    Frames(2);
    Key(KeyCode::Tab); // shows the focus
    std::vector<std::string> stops = TabRound();
    for (const char* button : {"PlayButton Focus", "TwoPlayersButton Focus"})
        EXPECT_NE(std::find(stops.begin(), stops.end(), button), stops.end()) << button;
    // Play sits straight above two players.
    while (Focused() != "TwoPlayersButton Focus")
        Key(KeyCode::Tab);
    Key(KeyCode::UpArrow);
    ASSERT_EQ(Focused(), "PlayButton Focus");
    Key(KeyCode::Return);
    RunFor(1.5f); // the fade out
    EXPECT_NE(world->Find("Game"), nullptr);
    EXPECT_TRUE(Player::IsSinglePlayer);
}
