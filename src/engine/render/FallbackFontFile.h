#pragma once
#include <string>

// Whether the fallback font's file can be opened now. On the desktop it is installed or it is not; in a
// browser it is large and fetched beside the page the first time a line needs it, so it is not ready
// until that fetch has landed (the lines drawn meanwhile show the main font's boxes).
class FallbackFontFile {
  public:
    static bool Ready(const std::string& path);
};
