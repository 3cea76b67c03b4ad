// The keys of the screens between and around games, on the real scenes as the game builds them.
// One back key everywhere: on every scene, Escape closes the pop-up or panel on top first, otherwise it
// does what the screen's own HOME or BACK button does; in play it pauses and then resumes, and on the
// first and the home screen it quits. After a game, Space and Enter press "Play again".
#include "app/BackKeyTarget.h"
#include "app/PauseButton.h"
#include "app/ResumeButton.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "rally/Ball.h"
#include "scenes/Scenes.h"
#include "scoring/GameOverParent.h"
#include "services/PrivacyPopUp.h"
#include "support/TestWorld.h"

#include <functional>

namespace {
class BackKeyTest;

struct BackCase {
    const char* name;
    const char* scene;
    std::function<void(BackKeyTest&)> before; // opens what the case is about
    const char* goesTo;                       // the scene loaded after the key, or nullptr: stays
    bool quits;
    std::function<void(BackKeyTest&)> check; // what else must hold after the key
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class SceneKeysTest : public TestWorld {
  public:
    SceneKeysTest() {
        Screen::SetSize(1080, 1920);
        SettingsStore::DeleteAll();
        Input::Clear();
        Application::ClearQuit();
        RegisterScenes();
        subs.Add(PauseButton::OnPauseClick, [this] { journal.push_back("pause"); });
        subs.Add(ResumeButton::OnResumeClick, [this] { journal.push_back("resume"); });
        subs.Add(SceneManager::sceneLoaded, [this](const std::string& name) { loads.push_back(name); });
    }
    ~SceneKeysTest() override {
        subs.Clear();
        Input::Clear();
        Application::ClearQuit();
    }

    void Key(KeyCode key) {
        Input::KeyDown(key);
        Frames(1);
        Input::KeyUp(key);
        Frames(1);
    }
    void Press(const char* button) {
        GameObject* o = world->Find(button);
        ASSERT_NE(o, nullptr) << button;
        o->GetComponent<Button>()->Press();
        Frames(2);
    }
    // A pop-up or panel the back key closes, open or not.
    GameObject* PopUp(const char* name) {
        for (BackKeyTarget* t : world->FindObjectsOfType<BackKeyTarget>(true))
            if (t->gameObject()->name == name) return t->gameObject();
        ADD_FAILURE() << "no pop-up " << name;
        return nullptr;
    }
    bool Open(const char* name) {
        GameObject* o = PopUp(name);
        return o && o->activeInHierarchy();
    }

    // The game ends: the miss, then the game-over panel with its controls.
    void GameOver() {
        Ball::OnMiss.Raise();
        world->FindObjectOfType<GameOverParent>()->ShowGameOver();
        RunFor(1.5f);
    }

    std::vector<std::string> loads;
    EventSubscriptions subs;
};

class BackKeyTest : public SceneKeysTest, public ::testing::WithParamInterface<BackCase> {};

void Nothing(BackKeyTest&) {}

TEST_P(BackKeyTest, EscapeClosesTheTopmostThingOrDoesWhatTheScreensOwnButtonDoes) {
    const BackCase& c = GetParam();
    ASSERT_TRUE(world->LoadSceneNow(c.scene));
    RunFor(2.5f); // menus slide in, the first lists arrive
    c.before(*this);
    journal.clear();
    loads.clear();

    Key(KeyCode::Escape);
    RunFor(1.5f); // a fade to the next scene
    EXPECT_EQ(Application::quitRequested(), c.quits);
    EXPECT_EQ(loads, c.goesTo ? std::vector<std::string>{c.goesTo} : std::vector<std::string>{});
    c.check(*this);
}

const BackCase kCases[] = {
    {"ConsentPrivacyNoteCloses", "consent_check", [](BackKeyTest& t) { t.Press("PrivacyLink"); }, nullptr,
     false,
     [](BackKeyTest& t) {
         EXPECT_FALSE(t.world->FindObjectOfType<PrivacyPopUp>()->isShown());
         t.Key(KeyCode::Escape); // then the first screen's back key leaves the app
         EXPECT_TRUE(Application::quitRequested());
     }},
    {"HomeQuits", "splash", Nothing, nullptr, true, Nothing},
    {"HomeSettingsPanelClosesFirst", "splash", [](BackKeyTest& t) { t.Press("SettingsButton"); }, nullptr,
     false, [](BackKeyTest& t) { EXPECT_FALSE(t.Open("SettingsPanel")); }},
    {"LeaderboardGoesBack", "leaderboard", Nothing, "splash", false, Nothing},
    {"BossScreenGoesHome", "boss_challenge", Nothing, "splash", false, Nothing},
    {"GearScreenGoesHome", "goodies", Nothing, "splash", false, Nothing},
    {"GearPopUpClosesFirst", "goodies", [](BackKeyTest& t) { t.PopUp("GearPopUp")->SetActive(true); },
     nullptr, false, [](BackKeyTest& t) { EXPECT_FALSE(t.Open("GearPopUp")); }},
    {"NewRecordScreenGoesHome", "winner", Nothing, "splash", false, Nothing},
    {"MatchWinnerGoesHome", "winner2", Nothing, "splash", false, Nothing},
    {"PlayPausesThenResumes", "game_pell", Nothing, nullptr, false,
     [](BackKeyTest& t) {
         EXPECT_EQ(t.journal, std::vector<std::string>{"pause"});
         t.RunFor(0.5f);
         t.Key(KeyCode::Escape);
         EXPECT_EQ(t.journal, (std::vector<std::string>{"pause", "resume"}));
         EXPECT_EQ(Time::timeScale, 1);
     }},
    {"GameOverGoesHome", "game_pell", [](BackKeyTest& t) { t.GameOver(); }, "splash", false,
     [](BackKeyTest& t) { EXPECT_TRUE(t.journal.empty()); }}, // no pause behind the panel
    {"MatchPauses", "2players", Nothing, nullptr, false,
     [](BackKeyTest& t) { EXPECT_EQ(t.journal, std::vector<std::string>{"pause"}); }},
};

INSTANTIATE_TEST_SUITE_P(Scenes, BackKeyTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
using PlayAgainKeysTest = SceneKeysTest;

TEST_F(PlayAgainKeysTest, SpaceAndEnterPlayAgainAfterAGame) {
    for (const char* scene : {"game_pell", "winner"})
        for (KeyCode key : {KeyCode::Space, KeyCode::Return}) {
            SCOPED_TRACE(std::string(scene) + (key == KeyCode::Space ? " Space" : " Enter"));
            ASSERT_TRUE(world->LoadSceneNow(scene));
            RunFor(2.5f);
            if (std::string_view(scene) == "game_pell") GameOver();
            loads.clear();
            Key(key);
            RunFor(1.5f);
            EXPECT_EQ(loads, std::vector<std::string>{"game_pell"});
        }
}

TEST_F(PlayAgainKeysTest, EnterPressesTheFramedButtonWhileTheFrameShowsAndNothingDuringPlay) {
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    RunFor(2.5f);
    loads.clear();
    Key(KeyCode::Return); // in play
    RunFor(1.5f);
    EXPECT_TRUE(loads.empty());

    GameOver();
    Key(KeyCode::LeftArrow); // shows the frame on the first control, then moves it to HOME
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Return);
    RunFor(1.5f);
    EXPECT_EQ(loads, std::vector<std::string>{"splash"});
}
} // namespace
