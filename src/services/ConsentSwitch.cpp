#include "services/ConsentSwitch.h"

#include "engine/animation/Animator.h"
#include "services/AnalyticsInit.h"
#include "services/AttributionAppOpen.h"
#include "services/ConsentHandler.h"

void ConsentSwitch::OnEnable() {
    _consent = ConsentHandler::IsConsent();
    if (_consent && _animator) _animator->SetTrigger(OnTrigger);
}

void ConsentSwitch::Tap() {
    if (_animator) _animator->SetTrigger(TapTrigger);
    _consent = !_consent;
    ConsentHandler::ChangeConsent(_consent);
    // What depends on the answer follows it now, not only from the next start.
    AnalyticsInit::ApplyConsent(_consent);
    AttributionAppOpen::ApplyConsent(_consent);
}
