#pragma once
#include <memory>
#include <vector>

#include "core/sound/ClipType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The clips of one kind of sound and the audio source on the same object that plays them. Clips play by
// index, or in turn through a play order that is reshuffled after each pass when randomClips is set.
class SoundBank : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> clips;  // editor order
    engine::Ref<engine::AudioSource> audSource;
    std::vector<std::shared_ptr<engine::AudioClip>> clipsArr;  // play order of the next-clip play
    int currentClipIndex = 0;
    bool randomClips = true;
    ClipType type = ClipType::MUSIC;

    void Awake() override;

    void init();
    void reinit();
    void reinitRandom();
    // The next clip of the play order; nothing for an empty bank.
    void play();
    // The clip at this index in editor order; an index outside the clips is logged and plays nothing.
    void play(int index);
    bool isPlaying() const;
    void setPitch(float f);
    // Continues a paused source where it stopped, else plays its clip again.
    void resume();
    void stop();
    void pause();

private:
    engine::AudioSource* Source();
};
