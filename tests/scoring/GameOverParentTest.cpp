/*
 * Checks what the player sees once a game has ended: the score captions, the panel with its
 * delayed controls, the music, the two buttons, the medal and the notice on a locked boss button.
 * Tests put records into SettingsStore, load the HUD and end the game through the same static
 * events that play raises. The miss alone fills the captions, while the panel waits for
 * ShowGameOver and its controls come later still.
 */
#include "scoring/ScoringTestWorld.h"

#include "app/SceneLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "gear/GearLocker.h"
#include "rally/Ball.h"
#include "scenes/ObjectNames.h"
#include "scoring/DisableOnGameOver.h"
#include "scoring/GameOver.h"
#include "scoring/GameOverBestScore.h"
#include "scoring/GameOverMusic.h"
#include "scoring/GameOverParent.h"
#include "scoring/GameOverText.h"
#include "scoring/GameOverTotalScore.h"
#include "scoring/HideUntilNumGames.h"
#include "scoring/HideUntilNumGamesText.h"
#include "scoring/MedalHider.h"
#include "scoring/Score.h"
#include "scoring/ScoreBonus.h"
#include "scoring/TotalScoreCounter.h"

class GameOverParentTest : public ScoringTestWorld {
  protected:
    GameOverPanelParts& panel() { return hud.gameOver; }
    Text* TextOf(Component* c) const { return c->GetComponent<Text>(); }
    // Points have to be awarded before the miss, which ends the game. With zero points no award is
    // raised at all, because Score counts even an award of 0 as one point and the game would no
    // longer be pointless.
    void EndGame(int points) {
        if (points > 0) ScoreBonus::OnNormalScore.Raise(points);
        Ball::OnMiss.Raise();
    }
};

TEST_F(GameOverParentTest, CaptionsFillAtGameOverFromTheStoredRecord) {
    // Stored before LoadHud, since a game reads the old records when it starts.
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 12345);
    LoadHud();
    ASSERT_FALSE(TextOf(panel().caption)->enabled());
    EndGame(5);
    EXPECT_EQ(TextOf(panel().bestScore)->text, "Best Score: 12,345");
    EXPECT_EQ(TextOf(panel().totalScore)->text, "Total Score: 5");
    EXPECT_TRUE(TextOf(panel().caption)->enabled());
}

TEST_F(GameOverParentTest, ANewRecordShowsInTheBestScoreCaption) {
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 999);
    LoadHud();
    EndGame(1500);
    // The caption shows the 1,500 just scored and not the stored 999, so it has to be filled after
    // the record has been updated.
    EXPECT_EQ(TextOf(panel().bestScore)->text, "Best Score: 1,500");
}

TEST_F(GameOverParentTest, AGameWithoutPointsShowsATotalOfZero) {
    // The 4000 stored here must not turn up in the caption: it shows the points of this game,
    // which are 0, and not the sum kept under this key.
    SettingsStore::SetInt(TotalScoreCounter::Key, 4000);
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 77);
    LoadHud();
    EndGame(0);
    EXPECT_EQ(TextOf(panel().totalScore)->text, "Total Score: 0");
    EXPECT_EQ(TextOf(panel().bestScore)->text, "Best Score: 77");
}

TEST_F(GameOverParentTest, ThePanelShowsAtOnceAndTheControlsAfterTheDelay) {
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 321);
    GameObject* pauseButton = nullptr;
    LoadHud(
        [&](World& w) {
            // Made inside the scene callback so that the button belongs to the same world as the
            // HUD.
            pauseButton = w.CreateObject(ObjectNames::PauseButton);
            WithdrawOnGameOver(pauseButton);
        },
        ScoreHudRefs{.showUiDelay = 0.5f});
    int willShow = 0;
    GameOverParent::OnGameOverUiWillShow.Subscribe([&] {
        ++willShow;
        EXPECT_FALSE(panel().ui->activeSelf()); // raised before the controls appear
    });
    EndGame(3);
    // The end of the game does not bring up the panel by itself; ShowGameOver has to be called.
    ASSERT_FALSE(panel().panel->gameObject()->activeSelf());
    panel().parent->ShowGameOver();
    EXPECT_TRUE(log.Contains("Show Game Over"));
    EXPECT_TRUE(panel().panel->gameObject()->activeSelf());
    EXPECT_EQ(panel().highScore->text, "RECORD 321");
    EXPECT_FALSE(panel().ui->activeSelf());
    // 0.45 s falls short of the 0.5 s delay, and the further 0.1 s below makes 0.55 s and passes
    // it. The pause button goes only together with the arrival of the controls, not when the panel
    // opens.
    RunFor(0.45f);
    EXPECT_FALSE(panel().ui->activeSelf());
    EXPECT_TRUE(pauseButton->activeSelf());
    RunFor(0.1f);
    EXPECT_TRUE(panel().ui->activeSelf());
    EXPECT_EQ(willShow, 1);
    EXPECT_FALSE(pauseButton->activeSelf());
}

TEST_F(GameOverParentTest, WithoutADelayTheControlsComeOnTheNextFrame) {
    LoadHud({}, ScoreHudRefs{.showUiDelay = 0});
    EndGame(1);
    panel().parent->ShowGameOver();
    // Even a delay of zero does not show the controls within the call itself; they need one more
    // frame.
    EXPECT_FALSE(panel().ui->activeSelf());
    Frames(1);
    EXPECT_TRUE(panel().ui->activeSelf());
}

TEST_F(GameOverParentTest, TheMusicPlaysWithThePanelAndStopsForABossPopUp) {
    // With every ball and bat won there is no goodies offer to wait for.
    for (BallSprite ball : EnumValues<BallSprite>())
        GearLocker::Unlock(ball);
    for (BatSprite bat : EnumValues<BatSprite>())
        GearLocker::Unlock(bat);
    LoadHud();
    EndGame(1);
    panel().parent->ShowGameOver();
    Frames(1);
    auto* music = panel().music->GetComponent<AudioSource>();
    EXPECT_TRUE(music->isPlaying());
    // Called directly in place of the pop-up's event. The whole music object is switched off,
    // which also ends playback.
    panel().music->BossPopUpWillShowHandler();
    EXPECT_FALSE(panel().music->gameObject()->activeSelf());
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(GameOverParentTest, TheButtonsLeaveForHomeAndForANewGame) {
    for (auto [useHome, scene] : {std::pair{true, "splash"}, std::pair{false, "game_pell"}}) {
        SCOPED_TRACE(scene);
        SceneManager::RegisterScene(scene, [](World& w) { w.CreateObject("Loaded"); });
        // The HUD is built here and not through LoadHud because its refs need a SceneLoader that
        // lives in the same world. Assigning hud makes panel() refer to the parts of this scene.
        SceneManager::RegisterScene("score_hud_with_loader", [this](World& w) {
            ScoreHudRefs refs;
            refs.sceneLoader = w.CreateObject("SceneLoader")->AddComponent<SceneLoader>();
            hud = BuildScoreHud(w, refs);
        });
        ASSERT_TRUE(world->LoadSceneNow("score_hud_with_loader"));
        Frames(1);
        EndGame(1);
        panel().parent->ShowGameOver();
        // Has to outlast the default delay of the controls, as the buttons are pressed only once
        // these are active.
        RunFor(1.1f);
        ASSERT_TRUE(panel().ui->activeSelf());
        (useHome ? panel().homeButton : panel().playAgainButton)->Press();
        RunFor(0.8f);
        // The log line tells that the right load was started, the active scene name that it was
        // completed.
        EXPECT_TRUE(log.Contains(std::string("Loading Scene: ") + scene));
        EXPECT_EQ(world->activeSceneName(), scene);
    }
}

TEST_F(GameOverParentTest, TheMedalHidesWhileABannerShows) {
    LoadHud();
    auto* medal = panel().medalHider->Image;
    ASSERT_TRUE(medal);
    panel().medalHider->BannerShowHandler();
    // Only the image is disabled, not its object, so the handler for the banner's end can simply
    // enable it again.
    EXPECT_FALSE(medal->enabled());
    panel().medalHider->BannerHideHandler(1);
    EXPECT_TRUE(medal->enabled());
}

TEST_F(GameOverParentTest, ALockedBossButtonSaysWhenItOpens) {
    GameObject* hidden = nullptr;
    Text* opens = nullptr;
    HideUntilNumGamesText* opensText = nullptr;
    HideUntilNumGames* hider = nullptr;
    LoadHud([&](World& w) {
        GameObject* canvas = UiFactory::CreateCanvas(w, "BossCanvas")->gameObject();
        hidden = UiFactory::CreateRect(ObjectNames::BossButton, canvas, {0, 0}, {10, 10})->gameObject();
        hider = hidden->AddComponent<HideUntilNumGames>();
        // The text hangs on the canvas next to the button and not under it, so it stays readable
        // when the button is hidden.
        opens = UiFactory::CreateText("OpensIn", canvas, {0, 0}, {400, 60}, "", 30);
        opensText = opens->gameObject()->AddComponent<HideUntilNumGamesText>();
    });
    opensText->LockedUntilNumGamesHandler(3);
    hider->LockedUntilNumGamesHandler(3);
    EXPECT_EQ(opens->text, "Opens in: 3 Games");
    // The hiding is looked for a frame after the handler ran, whereas the text is already set when
    // its handler returns.
    Frames(1);
    EXPECT_EQ(world->Find(ObjectNames::BossButton), nullptr);
}
