#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventSubscriptions.h"

#include <string>

class GameObject;

// The consent question before the home screen: asked on the first run and again when a consent is
// more than 720 hours old (a refusal never expires). Its answer decides what analytics may submit.
class ConsentHandler : public Behaviour {
    SMASHWALL_COMPONENT(ConsentHandler)
  public:
    static constexpr const char* DidShowConsentCheckKey = "ShowedPopupForConsentsKey";
    static constexpr const char* ConsentKey = "lawejkfUserConsentKey";
    static constexpr const char* DateKey = "lakjewfUserDateConsentKey";

    // Scene data.
    GameObject* UiCanvas = nullptr;
    std::string NextScene;
    bool ForceConsent = false;

    static bool IsConsent();
    static void LoadConsent();
    static bool ShouldShow();
    static bool IsConsentWithValidDate();
    static void ChangeConsent(bool consent);
    static void SaveConsent(bool consent);

    void SaveConsentAndLoadNextScene(bool consent);
    void LoadNextScene();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline bool _isConsent = false;
    static inline bool _didShowConsentCheck = false;

    EventSubscriptions _subs;
    bool _failed = false;
};
