/*
 * Checks how the toggler switches a real button and its image through the calls a turning carousel
 * makes. The fixture builds the button in a test world over a settings store held in memory, and
 * the test then alternates hiding with selecting avatars, unlocking one on the way.
 */
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "match/PlayerTapButtonToggler.h"
#include "missions/MissionListener.h"
#include "support/TestWorld.h"

// The carousel's play button: hidden while the ring turns, back for an avatar that is unlocked.
class CarouselButtonTest : public TestWorld {
  protected:
    CarouselButtonTest() {
        // An empty store in memory stands for a fresh install, so no unlock carries over from
        // elsewhere.
        SettingsStore::Open(SettingsStore::Memory);
        world->Build([this] {
            Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas");
            button = UiFactory::CreateButton("Play", canvas->gameObject(), {0, 0}, {300, 120}, nullptr,
                                             Color::Rgb(0x22c55e));
            toggler = button->gameObject()->AddComponent<PlayerTapButtonToggler>();
        });
        image = button->GetComponent<Image>();
    }

    Button* button = nullptr;
    Image* image = nullptr;
    PlayerTapButtonToggler* toggler = nullptr;
};

TEST_F(CarouselButtonTest, TurningHidesTheButtonAndALockedAvatarKeepsItHidden) {
    // The fixture sets neither field; the toggler has found both on its own object.
    ASSERT_EQ(toggler->_button, button);
    ASSERT_EQ(toggler->_image, image);
    // Kept before the first hide, to compare the whole colour later and not just its alpha.
    const Color green = image->color;

    toggler->DisableButtonOnMove();
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(image->color.a, 0.0f);

    toggler->ToggleButtonOnSelect(PlayerAvatar::WhackBoy); // locked on a fresh install
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(image->color.a, 0.0f);

    toggler->ToggleButtonOnSelect(PlayerAvatar::PlayerOne); // always available
    EXPECT_TRUE(button->enabled());
    EXPECT_EQ(image->color, green); // only the alpha changed, and it is back

    // The button is hidden again after the unlock, so its return is due to this selection.
    MissionListener::UnlockPlayer(PlayerAvatar::WhackBoy);
    toggler->DisableButtonOnMove();
    toggler->ToggleButtonOnSelect(PlayerAvatar::WhackBoy);
    EXPECT_TRUE(button->enabled());
    EXPECT_EQ(image->color.a, 1.0f);
}
