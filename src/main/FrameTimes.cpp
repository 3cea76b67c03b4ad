/*
 * Collects frame times as they are added and turns them into percentiles and maxima at the end.
 * Frames that loaded a scene only raise a separate maximum, so they cannot distort the
 * percentiles. The CSV file, if opened, gets both kinds and is closed by the destructor.
 */
#include "main/FrameTimes.h"

#include "engine/system/Log.h"
#include "main/RunSummary.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

FrameTimes::~FrameTimes() {
    if (_csv) std::fclose(_csv);
}

void FrameTimes::Reserve(long frames) {
    if (frames > 0) _frames.reserve(size_t(std::min(frames, 50'000'000l)));
}

bool FrameTimes::WriteCsv(const std::string& path) {
    if (_csv) std::fclose(_csv);
    _csv = std::fopen(path.c_str(), "w");
    if (!_csv) {
        Log::Error("cannot write the frame times to " + path + ": " + std::strerror(errno));
        return false;
    }
    std::fputs("frame,ms,scene,load\n", _csv);
    return true;
}

void FrameTimes::Add(double ms, bool loadedScene, const std::string& scene) {
    ++_count;
    if (loadedScene)
        _loadMax = std::max(_loadMax, float(ms));
    else
        _frames.push_back(float(ms));
    if (_csv) std::fprintf(_csv, "%ld,%.3f,%s,%d\n", _count, ms, scene.c_str(), loadedScene ? 1 : 0);
}

void FrameTimes::Fill(RunSummary& s) {
    if (_csv) std::fflush(_csv);
    s.loadMsMax = _loadMax;
    // Without such frames the summary's percentiles keep the values they had.
    if (_frames.empty()) return;
    // Nearest rank: the smallest time that p of the frames do not exceed.
    auto rank = [&](double p) {
        // With 5 frames, p = 0.50 gives ceil(2.5) - 1 = 2, the third smallest; nth_element puts it
        // in place and reorders the rest.
        size_t k = size_t(std::ceil(p * double(_frames.size()))) - 1;
        k = std::min(k, _frames.size() - 1);
        std::nth_element(_frames.begin(), _frames.begin() + long(k), _frames.end());
        return double(_frames[k]);
    };
    s.frameMsP50 = rank(0.50);
    s.frameMsP99 = rank(0.99);
    s.frameMsMax = *std::max_element(_frames.begin(), _frames.end());
}
