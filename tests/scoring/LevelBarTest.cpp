/*
 * Loads a scene with a level bar and its label for a given total score, then checks the text, the
 * target position and the running fill animation. The bar's place within a level comes from the
 * thresholds on either side of the total. Text and position can be read after the first frame, but
 * the edge marker only after the animation has stopped.
 */
#include "scoring/ScoringTestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scoring/LevelBar.h"
#include "scoring/LevelBarLabel.h"
#include "scoring/LevelsMap.h"
#include "scoring/TotalScoreCounter.h"

#include <cmath>

// The level bar and label of the home screen, with a fill animation whose state
// "bar" runs from empty (normalised time 0) to full (1) in one second.
class LevelBarTest : public ScoringTestWorld {
  protected:
    void LoadBar(int storedTotal, std::vector<int> testScore = {}) {
        SettingsStore::SetInt(TotalScoreCounter::Key, storedTotal);
        // The score list is captured by value because the scene builder runs later, from the scene
        // manager.
        SceneManager::RegisterScene("level_bar_test", [this, testScore](World& w) {
            GameObject* canvas = UiFactory::CreateCanvas(w, "Canvas")->gameObject();
            Text* barText = UiFactory::CreateText("BarText", canvas, {0, 0}, {600, 80}, "", 40);
            edge = UiFactory::CreateRect("BarEdge", canvas, {0, 0}, {20, 20})->gameObject();
            // The edge starts hidden, so a case that finds it active proves that the bar switched
            // it on.
            edge->SetActive(false);
            GameObject* barObj = UiFactory::CreateRect("Bar", canvas, {0, 100}, {600, 40})->gameObject();
            auto controller = AnimatorController::Make("level_bar");
            controller->AddLayer("Base Layer").AddState("bar", AnimationClip::Make("bar_fill", 1.0f));
            animator = barObj->AddComponent<Animator>(controller);
            bar = barObj->AddComponent<LevelBar>();
            // The references and test scores are set before the first frame runs, so the
            // components have them when their text is read.
            bar->BarText = barText;
            bar->BarEdge = edge;
            bar->TestScore = testScore;
            label = UiFactory::CreateText("Label", canvas, {0, -100}, {300, 80}, "", 40)
                        ->gameObject()
                        ->AddComponent<LevelBarLabel>();
            label->Text = label->GetComponent<Text>();
            label->TestScore = testScore;
        });
        ASSERT_TRUE(world->LoadSceneNow("level_bar_test"));
        Frames(1);
    }

    LevelBar* bar = nullptr;
    LevelBarLabel* label = nullptr;
    Animator* animator = nullptr;
    GameObject* edge = nullptr;
};

TEST_F(LevelBarTest, TextPositionAndLabelByTotal) {
    struct Case {
        int total;
        const char* barText;
        float barPos;
        bool edgeShown;
        const char* label;
    };
    // Below the top level the position is 0.01 + 0.89 * (total - previous) / (next - previous).
    // For 1400, between 1200 and 1600, that is 0.01 + 0.89 * 200 / 400 = 0.455. The text shows the
    // whole total against the next threshold, not the points within the level. At the top level
    // there is no next threshold, so the bar stands at 0.9.
    const Case cases[] = {
        {0, "Score: 0/150", 0.01f, false, "LVL 1"},
        {149, "Score: 149/150", 0.01f + 0.89f * 149 / 150, true, "LVL 1"},
        {150, "Score: 150/400", 0.01f, false, "LVL 2"},
        {1400, "Score: 1400/1600", 0.455f, false, "LVL 5"},
        {1590, "Score: 1590/1600", 0.01f + 0.89f * 390 / 400, true, "LVL 5"},
        {2500, "Score: 2500/5000", 0.01f, false, "LVL 8"},
        {4999, "Score: 4999/5000", 0.01f + 0.89f * 2499 / 2500, true, "LVL 8"},
        {5000, "Score: 5000", 0.9f, true, "MAX LVL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        LoadBar(c.total);
        EXPECT_EQ(bar->BarText->text, c.barText);
        EXPECT_NEAR(bar->barPos(), c.barPos, 1e-5f);
        EXPECT_EQ(label->level(), LevelsMap::GetLevelNum(c.total));
        EXPECT_EQ(label->Text->text, c.label);
        // Longer than the one-second clip, so the fill has stopped at every tested position.
        RunFor(1.2f);
        EXPECT_TRUE(bar->animationDone());
        EXPECT_EQ(edge->activeSelf(), c.edgeShown);
    }
}

TEST_F(LevelBarTest, TheBarFillsUpToItsPlaceAndStaysThere) {
    LoadBar(1400);
    Frames(10);
    EXPECT_FALSE(bar->animationDone()); // still filling
    RunFor(1.0f);
    ASSERT_TRUE(bar->animationDone());
    // Two further clip lengths would carry a bar that was still playing away from its place.
    RunFor(2.0f);
    float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // The whole part of normalizedTime counts finished loops, so only the fraction is the place in
    // the clip. The tolerance allows for stopping on a frame a little past the target.
    EXPECT_NEAR(t - std::floor(t), 0.455f, 0.02f);
    EXPECT_FALSE(edge->activeSelf());
}

TEST_F(LevelBarTest, ATestScoreReplacesTheStoredTotalWithAWarning) {
    // The bar and the label each get the test score and each log their own warning; the stored 10
    // must not show in either.
    LoadBar(10, {5000});
    EXPECT_EQ(bar->BarText->text, "Score: 5000");
    EXPECT_EQ(label->Text->text, "MAX LVL");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LevelBar: Using Test Score!"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LevelBarLabel: Using Test Score!"));
}
