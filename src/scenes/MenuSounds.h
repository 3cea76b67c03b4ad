#pragma once
// Sound recipes of the menu scenes, synthesised once and kept for the whole program.

class AudioClip;

class MenuSounds {
  public:
    static const AudioClip* HomeMusic(); // a bouncy loop for the home screen
    static const AudioClip* Fanfare();   // the new-record and match-winner cheer
    static const AudioClip* LogoChime(); // the publisher logo's entrance
};
