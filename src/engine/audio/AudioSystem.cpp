/*
 * Makes two passes over the shared source list: the first gives waiting loops a channel after the
 * device opens, the second retires finished clips and sends changed volumes.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <vector>

const std::vector<AudioSource*>& AudioSystemSources();

AudioSystem::AudioSystem() : _openingsSeen(AudioDevice::openings()) {}

void AudioSystem::OnRender() {
    // A device that opened in the background since: looping sounds (music) start now.
    if (int openings = AudioDevice::openings(); openings != _openingsSeen) {
        _openingsSeen = openings;
        for (AudioSource* s : AudioSystemSources())
            if (s->_playing && !s->_paused && s->loop && s->_channel < 0 && s->clip) {
                s->_sentVolume = s->effectiveVolume();
                s->_channel = AudioDevice::Play(s->clip, true, s->_sentVolume);
            }
    }
    for (AudioSource* s : AudioSystemSources()) {
        if (!s->_playing) continue;
        // isPlaying is also false for a paused source; without the second test a pause would end
        // the clip.
        if (!s->isPlaying() && !s->_paused) { // a clip that played to its end
            s->_playing = false;
            s->_channel = -1;
            continue;
        }
        float v = s->effectiveVolume();
        // _sentVolume changes only on sending, so steps too small to send add up until they pass
        // the threshold.
        if (s->_channel >= 0 && std::fabs(v - s->_sentVolume) > 1e-3f) {
            AudioDevice::SetVolume(s->_channel, v);
            s->_sentVolume = v;
        }
    }
}
