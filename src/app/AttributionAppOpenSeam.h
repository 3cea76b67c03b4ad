#pragma once

// Attribution reporting is not in the game yet. When it arrives, ReportAppOpen calls
// AttributionAppOpen::ReportAppOpen(); until then an app open goes unreported.
class AttributionAppOpenSeam {
  public:
    static void ReportAppOpen();
};
