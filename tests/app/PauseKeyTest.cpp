// A game paused and resumed without touching the screen: a pad's start button, then the focus through the
// pause menu.
#include "app/PauseButton.h"
#include "app/ResumeButton.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "scenes/ObjectNames.h"
#include "scenes/PauseMenuBuilder.h"
#include "support/GamePellFixture.h"

namespace {
class PauseKeyTest : public GamePellTest {
  public:
    PauseKeyTest() {
        subs.Add(PauseButton::OnPauseClick, [this] { journal.push_back("pause"); });
        subs.Add(ResumeButton::OnResumeClick, [this] { journal.push_back("resume"); });
    }
    ~PauseKeyTest() override { subs.Clear(); }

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

    EventSubscriptions subs;
};
} // namespace

TEST_F(PauseKeyTest, StartPausesAsThePauseButtonDoesAndTheMenuIsWorkedWithKeys) {
    Load();
    Tap(); // serve
    Frames(30);
    Key(KeyCode::Pause);
    EXPECT_EQ(journal, std::vector<std::string>{"pause"});
    RunFor(PauseMenuSlideSeconds + 0.05f);
    EXPECT_EQ(Time::timeScale, 0);
    Key(KeyCode::Pause); // the button is hidden while paused, so the key does nothing either
    EXPECT_EQ(journal, std::vector<std::string>{"pause"});

    // Only the menu's own buttons can take the focus: the dimmed game behind it is out of reach.
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), ObjectNames::ResumeButton);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "PauseHomeButton");
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), ObjectNames::ResumeButton);
    Key(KeyCode::Return);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(Time::timeScale, 1);

    // Back in the game the pause key works again.
    Frames(5);
    Key(KeyCode::Pause);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume", "pause"}));
}
