/*
 * Turns score and pop-up events into analytics reports while the component is enabled; OnDisable
 * drops the subscriptions together, so that enabling it again does not report each event twice.
 */
#include "services/AnalyticsGameOver.h"

#include "gear/PopUp.h"
#include "scoring/Score.h"
#include "services/EventReporter.h"
#include "services/ProgressionReporter.h"

void AnalyticsGameOver::OnEnable() {
    _subs.Add(Score::OnGameOver, [](int finalscore, bool) {
        EventReporter::ReportEvent("gameOver");
        ProgressionReporter::HandleGameOver(finalscore);
    });
    _subs.Add(PopUp::OnPopUp, [] { EventReporter::ReportEvent("popup"); });
    _subs.Add(PopUp::OnPopUpClick, [] { EventReporter::ReportEvent("popupClicked"); });
}

void AnalyticsGameOver::OnDisable() { _subs.Clear(); }
