#pragma once
#include <cstdio>
#include <string>
#include <vector>

struct RunSummary;

// The wall time of every frame of a run: the summary's figures (frames that loaded a scene counted apart)
// and, when asked, one CSV line per frame: "frame,ms,scene,load".
class FrameTimes {
  public:
    FrameTimes() = default;
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    ~FrameTimes();

    // Room for a run's frames, so that recording them does not allocate as it goes.
    void Reserve(long frames);
    // Starts the CSV file (replacing one that is there); false, with the log told why, when it cannot.
    bool WriteCsv(const std::string& path);
    void Add(double ms, bool loadedScene, const std::string& scene);
    // p50, p99 and the longest of the frames without a scene load; the longest with one.
    void Fill(RunSummary& summary);

  private:
    std::vector<float> _frames; // without a load
    float _loadMax = 0;
    long _count = 0;
    std::FILE* _csv = nullptr;
};
