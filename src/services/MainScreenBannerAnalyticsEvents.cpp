/*
 * Reports an analytics event whenever the screen is found tall enough or too short for the banner,
 * while this component is enabled.
 */
#include "services/MainScreenBannerAnalyticsEvents.h"

#include "services/EventReporter.h"
#include "ui/PushAboveBanner.h"

void MainScreenBannerAnalyticsEvents::OnEnable() {
    _subs.Add(PushAboveBanner::OnScreenBigEnoughForBanner,
              [] { EventReporter::ReportEvent("main_screen_show_banner"); });
    _subs.Add(PushAboveBanner::OnScreenTooShortForBanner,
              [] { EventReporter::ReportEvent("main_screen_hide_banner"); });
}

void MainScreenBannerAnalyticsEvents::OnDisable() { _subs.Clear(); }
