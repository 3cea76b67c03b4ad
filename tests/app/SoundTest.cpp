// The mute choice: made on the home screen's switch, stored, and applied in every scene after a restart.
#include "app/SoundToggleButton.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "scenes/ObjectNames.h"
#include "scenes/Scenes.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

namespace {
class SoundTest : public TestWorld {
  public:
    SoundTest() {
        RegisterScenes();
    }
    // The sound switch is on the settings panel that the gear wheel opens.
    Toggle* soundToggle() {
        if (!world->Find("SoundToggle")) {
            GameObject* gear = world->Find(ObjectNames::SettingsButton);
            if (!gear) return nullptr;
            Input::Tap(gear->GetComponent<RectTransform>()->screenRect().center());
            Frames(2);
        }
        GameObject* toggle = world->Find("SoundToggle");
        return toggle ? toggle->GetComponent<Toggle>() : nullptr;
    }
};
} // namespace

TEST_F(SoundTest, TheMuteChoiceSurvivesARestartAndAppliesWithoutTheSwitch) {
    TempDataDir dir(false);
    SettingsStore::Open(dir.path);
    ASSERT_TRUE(world->LoadSceneNow("splash"));
    Frames(2);
    ASSERT_NE(soundToggle(), nullptr);
    EXPECT_TRUE(soundToggle()->isOn());
    EXPECT_EQ(AudioListener::volume, 1);
    Input::Tap(soundToggle()->rectTransform()->screenRect().center());
    Frames(3);
    EXPECT_FALSE(soundToggle()->isOn());
    EXPECT_EQ(AudioListener::volume, 0);
    SettingsStore::Close();

    // A new run: the store read afresh, the volume reset as at start.
    AudioListener::volume = 1;
    SettingsStore::Open(dir.path);
    EXPECT_EQ(SettingsStore::GetInt(SoundToggleButton::IsMuteKey), 1);
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Frames(2);
    EXPECT_EQ(AudioListener::volume, 0);
    ASSERT_TRUE(world->LoadSceneNow("splash"));
    Frames(2);
    ASSERT_NE(soundToggle(), nullptr);
    EXPECT_FALSE(soundToggle()->isOn());

    Input::Tap(soundToggle()->rectTransform()->screenRect().center());
    Frames(3);
    EXPECT_EQ(SettingsStore::GetInt(SoundToggleButton::IsMuteKey), 0);
    EXPECT_EQ(AudioListener::volume, 1);
}

TEST_F(SoundTest, EverySceneHonoursTheStoredChoiceAsItIsBuilt) {
    TempDataDir dir;
    for (int muted : {1, 0}) {
        SettingsStore::SetInt(SoundToggleButton::IsMuteKey, muted);
        SettingsStore::Save();
        for (const std::string& name : SceneManager::SceneNames()) {
            SCOPED_TRACE(name + (muted ? ", muted" : ", sound on"));
            AudioListener::volume = muted ? 1.0f : 0.0f; // the other way round, as left by another scene
            ASSERT_TRUE(world->LoadSceneNow(name));
            // Built, with no frame run yet: a sound started while building plays at the stored volume.
            EXPECT_EQ(AudioListener::volume, muted ? 0 : 1);
            Frames(2);
            EXPECT_EQ(AudioListener::volume, muted ? 0 : 1);
        }
    }
}
