/*
 * Keeps the consent answer in the settings store with a static copy in memory, and runs the screen
 * that asks for it. Awake either goes straight on to the next scene or shows the canvas and waits;
 * a button's event then saves the answer and loads that scene. IsConsent rereads the store on each
 * call, while ShouldShow and IsConsentWithValidDate use the copy, so LoadConsent has to run before
 * them.
 */
#include "services/ConsentHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "game/StoredDateTime.h"
#include "game/TimeScopeChecker.h"
#include "services/ConsentBtn.h"
#include "services/EventReporter.h"

namespace {
StaticReset::Entry g_reset([] { ConsentHandler::LoadConsent(); });

const char* BoolText(bool b) { return b ? "True" : "False"; }
} // namespace

bool ConsentHandler::IsConsent() {
    LoadConsent();
    return _isConsent;
}

void ConsentHandler::LoadConsent() {
    _didShowConsentCheck = SettingsStore::GetInt(DidShowConsentCheckKey) == 1;
    _isConsent = SettingsStore::GetInt(ConsentKey) == 1;
    Log::Message("_isConsent : ", BoolText(_isConsent));
    Log::Message("_didShowConsentCheck : ", BoolText(_didShowConsentCheck));
}

bool ConsentHandler::ShouldShow() { return !IsConsentWithValidDate() || !_didShowConsentCheck; }

bool ConsentHandler::IsConsentWithValidDate() {
    if (!_isConsent) return true;
    std::optional<int64_t> date = StoredDateTime::ParseBinary(SettingsStore::GetString(DateKey));
    // A date that cannot be parsed counts as expired, so the question is asked again.
    return date && !TimeScopeChecker::IsNowNewMonth(*date);
}

void ConsentHandler::ChangeConsent(bool consent) {
    Consent::EventReporter::ReportEvent(std::string("consent_") + BoolText(consent));
    SaveConsent(consent);
}

void ConsentHandler::SaveConsent(bool consent) {
    SettingsStore::SetInt(DidShowConsentCheckKey, 1);
    if (consent) {
        SettingsStore::SetInt(ConsentKey, 1);
        StoredDateTime::WriteNow(DateKey);
    } else {
        SettingsStore::SetInt(ConsentKey, 0);
        SettingsStore::SetString(DateKey, "0");
    }
    SettingsStore::Save();
    // The copy changes together with the store, so ShouldShow sees the new answer without another
    // load.
    _isConsent = consent;
    _didShowConsentCheck = true;
}

void ConsentHandler::SaveConsentAndLoadNextScene(bool consent) {
    if (UiCanvas) UiCanvas->SetActive(false);
    ChangeConsent(consent);
    LoadNextScene();
}

void ConsentHandler::LoadNextScene() { SceneManager::LoadScene(NextScene); }

void ConsentHandler::Awake() {
    if (NextScene.empty()) {
        // A scene without a next scene cannot go on; nothing is asked or saved.
        Log::Error("ConsentHandler: NextScene is not set");
        _failed = true;
        return;
    }
    if (UiCanvas) UiCanvas->SetActive(false);
    LoadConsent();
    if (ForceConsent) {
        // Forced consent is recorded only when nothing was answered before; an earlier refusal
        // stays as it is.
        if (!_didShowConsentCheck) ChangeConsent(true);
        LoadNextScene();
    } else if (ShouldShow()) {
        if (UiCanvas) UiCanvas->SetActive(true);
    } else {
        LoadNextScene();
    }
}

void ConsentHandler::OnEnable() {
    // After a failed Awake the buttons are not listened to, since there is no scene to go on to.
    if (_failed) return;
    _subs.Add(ConsentBtn::OnConsent, [this](bool value) { SaveConsentAndLoadNextScene(value); });
}

void ConsentHandler::OnDisable() { _subs.Clear(); }
