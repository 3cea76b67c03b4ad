/*
 * Checks what the power-up displays show for a stored grant at a given time. A test typically
 * writes the grant to the settings store, sets the device clock, loads a small registered scene
 * and runs frames, so that the manager and the displays work from those two inputs. Store, clock
 * and text list have to be ready before the load. The results are read through the component
 * pointers that the scene builder fills in, or from the log and the active scene.
 */
#include "app/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Text.h"
#include "game/StoredDateTime.h"
#include "revive/PowerUpBall3D.h"
#include "revive/PowerUpCountdown.h"
#include "revive/PowerUpTextSelector.h"
#include "revive/PowerUps.h"
#include "revive/PowerupMaterialSelector.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"
#include "ui/MoveBallToPlaceAndShowAfterMenuIn.h"

namespace {
using Type = PowerUps::Type;
// A fixed moment from which the tests set the clock, so that the results don't depend on the day
// they are run.
const DateTime Granted(2026, 12, 23, 10, 0, 0, DateTimeKind::Local);

// A scene with the power-up manager, a countdown with its loader, and a named text and sprite selector.
class PowerUpDisplayTest : public TestWorld {
  protected:
    PowerUpDisplayTest() {
        // The builder runs at each load, not here. Until then the pointers below are null, and
        // each load points them at the new scene's components. It also copies textList at that
        // time, so a test that wants another list has to change it first.
        SceneManager::RegisterScene("displays", [this](World& w) {
            w.CreateObject("PowerUps")->AddComponent<PowerUps>();
            GameObject* fade = w.CreateObject("Fade");
            fade->SetActive(false);
            auto* loader = w.CreateObject("SceneLoader")->AddComponent<SceneLoader>();
            loader->FadeOutObj = fade;
            GameObject* t = w.CreateObject("Countdown");
            text = t->AddComponent<Text>();
            countdown = t->AddComponent<PowerUpCountdown>();
            countdown->Prefix = "ENDS IN ";
            countdown->SceneLoader = loader;
            GameObject* name = w.CreateObject("Name");
            nameText = name->AddComponent<Text>();
            auto* texts = name->AddComponent<PowerUpTextSelector>();
            texts->PowerUpTexts = textList;
            GameObject* sprite = w.CreateObject("Sprite");
            renderer = sprite->AddComponent<SpriteRenderer>();
            sprite->AddComponent<PowerupMaterialSelector>()->PowerUpMaterials = {
                {Type::ScoreX2, Material::GreyScale()}, {Type::None, Material::SpritesDefault()}};
        });
        // Has to be registered because the countdown goes there when its time is up.
        SceneManager::RegisterScene("splash", [](World& w) { w.CreateObject("Home"); });
    }
    // Stores the two values that make up a grant, the flag and its date. It leaves the clock
    // alone, so the caller chooses how much of the 24 hours is left.
    void GrantScoreX2() {
        SettingsStore::SetInt(PowerUps::Key(Type::ScoreX2), 1);
        SettingsStore::SetString(PowerUps::DateKey(Type::ScoreX2), StoredDateTime::Write(Granted));
        SettingsStore::Save();
    }
    TempDataDir data;
    std::vector<PowerUpTextSelector::PowerUpText> textList{{Type::ScoreX2, "DOUBLE SCORE"}, {Type::None, ""}};
    Text* text = nullptr;
    Text* nameText = nullptr;
    PowerUpCountdown* countdown = nullptr;
    SpriteRenderer* renderer = nullptr;
};
} // namespace

TEST_F(PowerUpDisplayTest, WithOneSecondLeftTheCountdownShowsItThenGoesHome) {
    GrantScoreX2();
    DeviceClock::Set(Granted.AddHours(24).AddSeconds(-1), 0);
    ASSERT_TRUE(world->LoadSceneNow("displays"));
    Frames(1);
    EXPECT_EQ(text->text, "ENDS IN 00:00:01");
    EXPECT_EQ(nameText->text, "DOUBLE SCORE");
    EXPECT_EQ(renderer->material, Material::GreyScale());
    // Takes the clock just past the end: the time left stops at 0 and does not go negative.
    RunFor(1.05f);
    EXPECT_EQ(countdown->timeLeftTicks(), 0);
    EXPECT_EQ(text->text, "ENDS IN 00:00:01"); // nothing more is shown
    RunFor(1.2f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "splash");
}

TEST_F(PowerUpDisplayTest, TheCountdownCountsDownAndFollowsTheClockAfterASleep) {
    GrantScoreX2();
    DeviceClock::Set(Granted.AddHours(2), 0);
    ASSERT_TRUE(world->LoadSceneNow("displays"));
    Frames(1);
    EXPECT_EQ(text->text, "ENDS IN 22:00:00");
    RunFor(2.02f);
    EXPECT_EQ(text->text, "ENDS IN 21:59:58");
    // The display must follow the clock and not count its own ticks: 21:59:58 less three hours and
    // the one second run below gives 18:59:57.
    DeviceClock::SetNow(DeviceClock::Now().AddHours(3)); // the device slept
    RunFor(1.0f);
    EXPECT_EQ(text->text, "ENDS IN 18:59:57");
}

TEST_F(PowerUpDisplayTest, TheCountdownNeverReadsMoreThanADayLessASecond) {
    struct Case {
        const char* what;
        // Negative for a grant in the past; -1.0 / 3600 is one second ago.
        double grantedHoursFromNow;
        std::vector<std::string> shown; // at the first tick, then a second and two seconds later
    };
    // A grant of this moment has 24:00:00 left and is shown as 23:59:59. A second later that is
    // the true value, so the text stands still once before it falls. A date in the future reads
    // just the same: two hours ahead would leave 26 hours, but the display starts at 23:59:59 and
    // counts down from there.
    for (const Case& c :
         {Case{"granted this moment", 0, {"23:59:59", "23:59:59", "23:59:58"}},
          Case{"granted a second ago", -1.0 / 3600, {"23:59:59", "23:59:58", "23:59:57"}},
          Case{"dated two hours ahead: the clock was set back", 2, {"23:59:59", "23:59:59", "23:59:58"}},
          Case{"dated a month ahead", 24 * 30, {"23:59:59", "23:59:59", "23:59:58"}}}) {
        SCOPED_TRACE(c.what);
        DeviceClock::Set(Granted, 0);
        SettingsStore::SetInt(PowerUps::Key(Type::ScoreX2), 1);
        SettingsStore::SetString(PowerUps::DateKey(Type::ScoreX2),
                                 StoredDateTime::Write(Granted.AddHours(c.grantedHoursFromNow)));
        SettingsStore::Save();
        ASSERT_TRUE(world->LoadSceneNow("displays"));
        std::vector<std::string> shown;
        Frames(1);
        shown.push_back(text->text);
        RunFor(1.01f);
        shown.push_back(text->text);
        RunFor(1.0f);
        shown.push_back(text->text);
        for (std::string& s : shown)
            s = s.substr(std::string("ENDS IN ").size());
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(PowerUpDisplayTest, AListWithoutTheActivePowerUpFailsWithItsMessage) {
    // Replaced before the load, so the selector gets a list with no entry for the active ScoreX2.
    textList = {{Type::ExtraLife, "EXTRA LIFE"}};
    GrantScoreX2();
    DeviceClock::Set(Granted.AddHours(1), 0);
    ASSERT_TRUE(world->LoadSceneNow("displays"));
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No text mapping found for powerup: ScoreX2"));
}

TEST_F(PowerUpDisplayTest, TheBallStaysHiddenUntilBothNotificationsArriveAndOnlyTheActiveOneShows) {
    SceneManager::RegisterScene("balls", [](World& w) {
        w.CreateObject("PowerUps")->AddComponent<PowerUps>();
        for (Type t : {Type::ExtraLife, Type::None}) {
            GameObject* root = w.CreateObject(std::string("Ball") + (t == Type::None ? "None" : "Life"));
            root->AddComponent<PowerUpBall3D>()->PowerUpType = t;
            auto* move = w.CreateObject("Mover", root)->AddComponent<MoveBallToPlaceAndShowAfterMenuIn>();
            // Off from the start, so finding it enabled at the end proves that something in the
            // scene switched it on.
            move->SetEnabled(false);
        }
    });
    // No power-up is granted in this test, which makes None the active type and its ball the one
    // to stay.
    DeviceClock::Set(Granted, 0);
    ASSERT_TRUE(world->LoadSceneNow("balls"));
    Frames(1);
    EXPECT_EQ(world->Find("BallLife"), nullptr);
    GameObject* none = world->Find("BallNone");
    ASSERT_NE(none, nullptr);
    auto* move = none->GetComponentInChildren<MoveBallToPlaceAndShowAfterMenuIn>(true);
    EXPECT_TRUE(move->enabled());
}
