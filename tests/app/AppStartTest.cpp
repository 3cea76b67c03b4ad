/*
 * Checks the first-launch flag, the loading text, the menu's finish events and a few small
 * components. Launch imitates a program restart by reopening the settings store and loading a
 * small scene, so what one launch learns reaches the next through the store. The loading tests
 * depend on the static _prevText, which outlives the scenes.
 */
#include "app/ChangeImageOnMenuIn.h"
#include "app/DestoySelf.h"
#include "app/DisableBeforeBuild.h"
#include "app/FirstTimeChecker.h"
#include "app/HideOnFirstTime.h"
#include "app/MenuInAnimationDone.h"
#include "app/RandomLoadingText.h"
#include "app/ResetTimeScale.h"
#include "app/ShowOnFirstTime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <set>

// The home screen's start-up pieces on a real store in a temporary directory.
class AppStartTest : public TestWorld {
  protected:
    AppStartTest() {
        SceneManager::RegisterScene("first_run_test", [this](World& w) {
            w.CreateObject("FirstTimeChecker")->AddComponent<FirstTimeChecker>();
            GameObject* marker = w.CreateObject("NewMarker");
            // Starts disabled, so an enabled image later proves that ShowOnFirstTime switched it
            // on.
            marker->AddComponent<Image>()->SetEnabled(false);
            marker->AddComponent<ShowOnFirstTime>();
            w.CreateObject("OldHint")->AddComponent<HideOnFirstTime>();
        });
        SceneManager::RegisterScene("loading_test", [this](World& w) {
            GameObject* o = w.CreateObject("LoadingText");
            // Each load builds a new Text, so the pointer is taken again here and is valid only
            // until the next load.
            loadingText = o->AddComponent<Text>();
            o->AddComponent<RandomLoadingText>();
        });
    }
    void Launch() { // a fresh run of the program on the same data directory
        // Closing and reopening makes the following reads depend on what was stored in the
        // directory.
        SettingsStore::Close();
        SettingsStore::Open(dir);
        ASSERT_TRUE(world->LoadSceneNow("first_run_test"));
        // One frame lets the new components start before a test looks at them.
        Frames(1);
    }

    // Declared before dir, which refers to its path: members are initialised in declaration order.
    TempDataDir data;
    const std::string& dir = data.path;
    Text* loadingText = nullptr;
};

TEST_F(AppStartTest, TheFirstLaunchIsAnnouncedOnceAndNeverAgain) {
    int raised = 0;
    FirstTimeChecker::OnFirstTime.Subscribe([&] { ++raised; });
    EXPECT_FALSE(FirstTimeChecker::IsNotFirstTime());

    Launch();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(world->Find("NewMarker")->GetComponent<Image>()->enabled());
    EXPECT_EQ(world->Find("OldHint"), nullptr);
    EXPECT_EQ(SettingsStore::GetInt("firstTimeKey"), 1);

    Launch();
    // The third launch shows that the second one left the stored flag in place.
    Launch();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(FirstTimeChecker::IsNotFirstTime());
    EXPECT_FALSE(world->Find("NewMarker")->GetComponent<Image>()->enabled());
    EXPECT_NE(world->Find("OldHint"), nullptr);
}

TEST_F(AppStartTest, TwoLoadingScreensInARowNeverShowTheSameText) {
    const std::set<std::string> known{"Loading...", "Stretching Jump Muscles...",
                                      "Calibrating Smash Combos..."};
    // A fixed seed gives the same series of texts on every run.
    Random::InitState(12345);
    std::string previous;
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(world->LoadSceneNow("loading_test"));
        Frames(1);
        std::string shown = loadingText->text;
        EXPECT_TRUE(known.count(shown)) << shown;
        // The first pass compares with an empty string; from the second on this checks two
        // neighbouring screens.
        EXPECT_NE(shown, previous) << "screen " << i;
        // The component goes with its scene, so the last text has to be kept in a static for the
        // next screen to avoid it.
        EXPECT_EQ(RandomLoadingText::_prevText, shown);
        previous = shown;
        seen.insert(shown);
    }
    // Switching between just two texts would pass the checks in the loop; this one demands that
    // all three turn up.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(AppStartTest, ALoadingTextWithOneLineShowsItEvenWhenItWasShownLast) {
    GameObject* o = world->CreateObject("LoadingText");
    Text* text = o->AddComponent<Text>();
    RandomLoadingText* loading = o->AddComponent<RandomLoadingText>();
    loading->_texts = {"Loading..."};
    // The only text is also the last one shown. Picking again until the text differs would never
    // end here.
    RandomLoadingText::_prevText = "Loading...";
    Frames(1);
    EXPECT_EQ(text->text, "Loading...");
}

TEST_F(AppStartTest, MenuDoneRaisesTheSharedEventThenTheMenusOwn) {
    // Both listeners write to one list, so the comparison checks the order of the events as well
    // as their number.
    std::vector<std::string> order;
    MenuInAnimationDone::OnDone.Subscribe([&] { order.push_back("OnDone"); });
    GameObject* menuObj = world->CreateObject("Menu");
    auto* menu = menuObj->AddComponent<MenuInAnimationDone>();
    menu->OnInstanceDone.Subscribe([&] { order.push_back("OnInstanceDone"); });

    const Sprite* newSprite =
        Sprite::Create("test_menu_in", SpriteRecipe(4, 4).Rect(0, 0, 4, 4, Color::white()));
    GameObject* pic = world->CreateObject("Picture");
    Image* image = pic->AddComponent<Image>();
    auto* changer = pic->AddComponent<ChangeImageOnMenuIn>();
    changer->Menu = menu;
    changer->NewSprite = newSprite;
    changer->SetEnabled(false); // subscribe after the fields are set
    changer->SetEnabled(true);

    // The method is called by name; the true result shows that a receiver with that name exists.
    EXPECT_TRUE(menu->SendMessage("FireEvent")); // the end of the entry animation
    EXPECT_EQ(order, (std::vector<std::string>{"OnDone", "OnInstanceDone"}));
    EXPECT_EQ(image->sprite, newSprite);
}

TEST_F(AppStartTest, SmallUtilities) {
    // Set to a value other than 1 first, so the later check proves that the component changed it.
    Time::timeScale = 0.25f;
    world->CreateObject("Reset")->AddComponent<ResetTimeScale>();
    GameObject* editorOnly = world->CreateObject("Gizmo");
    editorOnly->AddComponent<DisableBeforeBuild>();
    GameObject* selfOff = world->CreateObject("Banner");
    auto* off = selfOff->AddComponent<DestoySelf>();
    Frames(1);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DISABLE [Gizmo] BEFORE BUILDING!"));
    EXPECT_TRUE(off->SendMessage("TurnSelfOff"));
    // The object is only inactive, so the pointer can still be used.
    EXPECT_FALSE(selfOff->activeSelf());
}
