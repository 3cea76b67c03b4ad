/*
 * Opens scenes with a chosen clock and stored answer, then checks whether the consent question
 * appears, what an answer stores and which services hear of it. The shared state is three
 * settings: that the question was answered, the answer, and its date. The handler reads them while
 * its scene is being built, so clock and settings come first, and the move to the next scene takes
 * a further frame. The settings switch works on the same stored answer, and a journal of fake
 * services records the reports.
 */
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Input.h"
#include "game/StoredDateTime.h"
#include "engine/animation/Animator.h"
#include "scenes/ConsentScene.h"
#include "scenes/ObjectNames.h"
#include "scenes/SplashScene.h"
#include "services/ConsentHandler.h"
#include "services/ConsentSwitch.h"
#include "services/PrivacyPopUp.h"
#include "engine/ui/CanvasGroup.h"
#include "support/FakeServices.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <string>

namespace {
// The moment the stored dates are counted from. Frames move the clock on, so a test that needs
// exactly this time sets it again.
const DateTime Now{2026, 12, 24, 12, 0, 0, DateTimeKind::Local};

// The consent scene as the game builds it, opening a stand-in logo scene.
class ConsentTest : public TestWorld {
  protected:
    ConsentTest() {
        SceneManager::RegisterScene(ConsentSceneName, BuildConsentScene);
        SceneManager::RegisterScene("logo", [](World& w) { w.CreateObject("Logo"); });
        DeviceClock::Set(Now, 60);
        InstallFakeServices(services);
    }
    // The handler decides as the scene is built, before any time passes.
    void Open() { ASSERT_TRUE(world->LoadSceneNow(ConsentSceneName)); }
    // A missing canvas counts as not shown, which is the case once another scene has replaced this
    // one.
    bool QuestionShown() {
        GameObject* canvas = world->Find("ConsentCanvas");
        return canvas && canvas->activeInHierarchy();
    }
    // Taps the middle of the button's place on screen, so the tap takes the player's way through
    // the input. A failed ASSERT here leaves just this helper, and the test itself goes on.
    void TapButton(const char* name) {
        GameObject* b = world->Find(name);
        ASSERT_NE(b, nullptr) << name;
        Input::Tap(b->GetComponent<RectTransform>()->screenRect().center());
        Frames(2);
    }
    // Stores what a Yes given that long ago would have left behind. It has to run before the scene
    // opens.
    void StoreConsentGivenHoursAgo(double hours) {
        SettingsStore::SetInt(ConsentHandler::DidShowConsentCheckKey, 1);
        SettingsStore::SetInt(ConsentHandler::ConsentKey, 1);
        SettingsStore::SetString(ConsentHandler::DateKey, StoredDateTime::Write(Now.AddHours(-hours)));
        SettingsStore::Save();
    }
    TempDataDir data;
    ServiceJournal services;
};
} // namespace

TEST_F(ConsentTest, TheFirstRunAsksARefusalIsStoredAndLaterRunsGoStraightOn) {
    Open();
    EXPECT_TRUE(QuestionShown());
    EXPECT_EQ(SceneManager::ActiveSceneName(), ConsentSceneName);
    TapButton("ConsentNoButton");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "logo");
    EXPECT_EQ(SettingsStore::GetInt(ConsentHandler::DidShowConsentCheckKey), 1);
    EXPECT_EQ(SettingsStore::GetInt(ConsentHandler::ConsentKey), 0);
    // A refusal has no date to run out, and "0" stands in its place.
    EXPECT_EQ(SettingsStore::GetString(ConsentHandler::DateKey), "0");
    // An answer on this screen reports the analytics event alone. The switch in the settings also
    // informs the progression and attribution services.
    EXPECT_EQ(services.lines, (std::vector<std::string>{"event consent_False"}));

    // A refusal never expires: a year later the question still stays away.
    DeviceClock::Set(Now.AddDays(365), 60);
    Open();
    EXPECT_FALSE(QuestionShown());
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "logo");
}

TEST_F(ConsentTest, AConsentIsAskedAgainOnlyWhenMoreThan720HoursOld) {
    struct Case {
        double hoursAgo;
        bool asks;
    };
    // The limit itself still counts as valid: 719 and 720 hours pass, 721 asks. The asking case
    // must stay last, because the tap after the loop needs its question on screen.
    for (Case c : {Case{719, false}, Case{720, false}, Case{721, true}}) {
        // The frame run in the pass before has moved the clock, which would shift the age of the
        // consent at the 720-hour edge.
        DeviceClock::Set(Now, 60);
        StoreConsentGivenHoursAgo(c.hoursAgo);
        Open();
        EXPECT_EQ(QuestionShown(), c.asks) << c.hoursAgo;
        Frames(1);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.asks ? ConsentSceneName : "logo") << c.hoursAgo;
    }
    // Answering again stores a fresh date.
    TapButton(ObjectNames::ConsentYesButton);
    std::optional<DateTime> stored = StoredDateTime::Read(SettingsStore::GetString(ConsentHandler::DateKey));
    ASSERT_TRUE(stored);
    // Frames have passed since the clock was set, so the new date may be a little later than Now
    // but not earlier.
    EXPECT_GE(*stored, Now);
    EXPECT_TRUE(ConsentHandler::IsConsent());
}

TEST_F(ConsentTest, ForcedConsentOnAFirstRunIsSavedWithoutAsking) {
    GameObject* question = nullptr;
    // The builder passes the question object out through a reference to the local variable, so the
    // scene must not be loaded again after this test.
    SceneManager::RegisterScene("forced", [&question](World& w) {
        auto* h = w.CreateObject("ConsentHandler")->AddComponent<ConsentHandler>();
        h->UiCanvas = question = w.CreateObject("Question");
        h->NextScene = "logo";
        h->ForceConsent = true;
    });
    ASSERT_TRUE(world->LoadSceneNow("forced"));
    ASSERT_NE(question, nullptr);
    // Hidden before a single frame has run, so the question does not flash up.
    EXPECT_FALSE(question->activeSelf());
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "logo");
    EXPECT_EQ(SettingsStore::GetInt(ConsentHandler::ConsentKey), 1);
    // A forced consent gets a date like one given by hand, and so can run out like it.
    EXPECT_EQ(SettingsStore::GetString(ConsentHandler::DateKey), StoredDateTime::Write(Now));
}

TEST_F(ConsentTest, AHandlerWithoutANextSceneFailsAndSavesNothing) {
    SceneManager::RegisterScene("broken", [](World& w) {
        w.CreateObject("ConsentHandler")->AddComponent<ConsentHandler>()->ForceConsent = true;
    });
    ASSERT_TRUE(world->LoadSceneNow("broken"));
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NextScene"));
    // The missing scene is noticed before anything is stored, even though consent is forced.
    // Otherwise a start that failed would leave an answer behind.
    EXPECT_FALSE(SettingsStore::HasKey(ConsentHandler::ConsentKey));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "broken");
}

TEST_F(ConsentTest, TheSwitchShowsTheAnswerAndTwoTapsRestoreItWithAFreshDate) {
    StoreConsentGivenHoursAgo(10);
    SceneManager::RegisterScene("settings", [](World& w) { w.CreateObject("Switch")->AddComponent<ConsentSwitch>(); });
    ASSERT_TRUE(world->LoadSceneNow("settings"));
    auto* sw = world->Find("Switch")->GetComponent<ConsentSwitch>();
    EXPECT_TRUE(sw->consent());
    sw->Tap();
    EXPECT_EQ(SettingsStore::GetInt(ConsentHandler::ConsentKey), 0);
    EXPECT_EQ(SettingsStore::GetString(ConsentHandler::DateKey), "0");
    sw->Tap();
    EXPECT_EQ(SettingsStore::GetInt(ConsentHandler::ConsentKey), 1);
    // The second tap does not bring back the date of ten hours ago but writes the present one. No
    // frame has run here, so it equals Now exactly.
    EXPECT_EQ(SettingsStore::GetString(ConsentHandler::DateKey), StoredDateTime::Write(Now));
    // Each tap reports the event first, then switches progression, then attribution.
    EXPECT_EQ(services.lines, (std::vector<std::string>{"event consent_False", "progression submit off",
                                                        "attribution instance", "attribution optOut",
                                                        "event consent_True", "progression submit on",
                                                        "attribution instance", "attribution optIn"}));
}

TEST_F(ConsentTest, ThePrivacyNoteFadesInOverTheQuestionAndCloses) {
    Open();
    auto* popUp = world->FindObjectOfType<PrivacyPopUp>();
    ASSERT_NE(popUp, nullptr);
    auto* group = popUp->_canvasGroup;
    // While invisible the note must let touches through, or the answer buttons beneath it could
    // not be tapped.
    EXPECT_FALSE(group->blocksRaycasts);
    TapButton("PrivacyLink");
    EXPECT_TRUE(popUp->isShown());
    // It takes the touches as soon as it opens, before it has faded in.
    EXPECT_TRUE(group->blocksRaycasts);
    RunFor(0.3f);
    float midway = group->alpha;
    // A value between the two bounds shows a fade under way and not a jump to the end.
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.95f);
    RunFor(3);
    EXPECT_GT(group->alpha, 0.99f);
    TapButton("PrivacyCloseButton");
    EXPECT_FALSE(popUp->isShown());
    RunFor(3);
    EXPECT_LT(group->alpha, 0.01f);
    EXPECT_TRUE(QuestionShown()); // no answer was given
}

TEST_F(ConsentTest, TheSettingsSwitchShowsTheStoredAnswerAtEveryOpeningAndAWithdrawalStopsReportsAtOnce) {
    SceneManager::RegisterScene("splash", BuildSplashScene);
    StoreConsentGivenHoursAgo(10);
    ASSERT_TRUE(world->LoadSceneNow("splash"));
    RunFor(2);
    auto open = [&] {
        TapButton("SettingsButton");
        // The look is animated, so it is read after half a second and not in the frame of the tap.
        RunFor(0.5f); // the switch's look settles
    };
    auto close = [&] { TapButton("SettingsCloseButton"); };
    // Reads the answer from what the player sees. Track, knob and animation state must agree: a
    // visible TrackOn needs the knob right of the middle and the state "on".
    auto switchOn = [&] {
        GameObject* sw = world->Find("ConsentSwitch");
        // EXPECT with a return of its own, because ASSERT returns without a value and cannot be
        // used in a lambda that returns a bool.
        EXPECT_NE(sw, nullptr);
        if (!sw) return false;
        bool trackOn = sw->FindChild("TrackOn")->activeSelf();
        float knobX = sw->FindChild("Knob")->transform.localPosition().x;
        EXPECT_EQ(trackOn, knobX > 0) << "the track and the knob disagree";
        EXPECT_TRUE(
            sw->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(trackOn ? "on" : "off"));
        return trackOn;
    };

    // Opened three times without a change, since the look has to be right again after the panel
    // was closed.
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        open();
        EXPECT_TRUE(switchOn());
        close();
    }

    // Each tap changes the answer, the look and what the reports get, at once, and every later opening
    // agrees.
    struct Answer {
        bool on;
        std::vector<std::string> reports;
    };
    // The panel is left open for the loop. Each pass ends with it open too, so the next one can
    // tap the switch straight away.
    open();
    for (const Answer& a : {Answer{false,
                                   {"event consent_False", "progression submit off", "attribution instance",
                                    "attribution optOut"}},
                            Answer{true,
                                   {"event consent_True", "progression submit on", "attribution instance",
                                    "attribution optIn"}}}) {
        SCOPED_TRACE(a.on ? "given again" : "withdrawn");
        services.lines.clear();
        TapButton("ConsentSwitch");
        RunFor(0.5f);
        EXPECT_EQ(switchOn(), a.on);
        EXPECT_EQ(SettingsStore::GetInt(ConsentHandler::ConsentKey), a.on ? 1 : 0);
        // Checked before the panel is closed, so the reports come from the tap itself.
        EXPECT_EQ(services.lines, a.reports);
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            close();
            open();
            EXPECT_EQ(switchOn(), a.on);
        }
    }
}
