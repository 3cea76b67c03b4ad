#pragma once
#include <string>

// A fresh data directory for one test with the settings store opened in it; closed and removed afterwards.
class TempDataDir {
  public:
    explicit TempDataDir(bool openStore = true);
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::string path;
};
