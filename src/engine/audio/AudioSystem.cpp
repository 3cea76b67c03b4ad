#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <vector>

const std::vector<AudioSource*>& AudioSystemSources();

void AudioSystem::OnRender() {
    for (AudioSource* s : AudioSystemSources()) {
        if (!s->_playing) continue;
        if (!s->isPlaying() && !s->_paused) { // a clip that played to its end
            s->_playing = false;
            s->_channel = -1;
            continue;
        }
        float v = s->effectiveVolume();
        if (s->_channel >= 0 && std::fabs(v - s->_sentVolume) > 1e-3f) {
            AudioDevice::SetVolume(s->_channel, v);
            s->_sentVolume = v;
        }
    }
}
