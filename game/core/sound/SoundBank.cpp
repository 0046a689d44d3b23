/*
 * Plays clips on one audio source in two ways: in turn through clipsArr, the play order, or by
 * index straight from clips. init builds the play order and has to run before play() without an
 * index can sound; SoundEngine calls it for each bank it finds. Both ways share the source and
 * currentClipIndex, so each affects the other.
 */
#include "core/sound/SoundBank.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

static const auto reg = engine::RegisterComponent<SoundBank>("SoundBank")
                            .Field("clips", &SoundBank::clips)
                            .Field("randomClips", &SoundBank::randomClips)
                            .Field("type", &SoundBank::type);

void SoundBank::Awake() {
    audSource = GetComponent<engine::AudioSource>();
}

// Looks the source up again while it is unset, so calls made before Awake can work too.
engine::AudioSource* SoundBank::Source() {
    if (!audSource) audSource = GetComponent<engine::AudioSource>();
    if (!audSource) engine::Log::Error("SoundBank on '" + objectName() + "' has no audio source");
    return audSource.get();
}

void SoundBank::init() {
    if (randomClips)
        reinitRandom();
    else
        clipsArr = clips;
    currentClipIndex = 0;
}

// Without randomClips the order stays as init copied it, so later changes to clips are not taken
// over.
void SoundBank::reinit() {
    if (randomClips) reinitRandom();
    currentClipIndex = 0;
}

void SoundBank::reinitRandom() {
    std::vector<std::shared_ptr<engine::AudioClip>> pool = clips;
    clipsArr.clear();
    // Moves one random clip at a time out of the copy, so each entry lands in the order exactly
    // once. With three clips left, pick is 0 to 2.
    while (!pool.empty()) {
        int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        clipsArr.push_back(pool[static_cast<size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }
}

void SoundBank::play() {
    if (clipsArr.empty()) return;
    // The index may lie outside the play order, because play(int) checks it against clips instead.
    if (currentClipIndex < 0 || currentClipIndex >= static_cast<int>(clipsArr.size())) currentClipIndex = 0;
    if (engine::AudioSource* source = Source()) {
        source->clip = clipsArr[static_cast<size_t>(currentClipIndex)];
        source->Play();
    }
    ++currentClipIndex;
    if (currentClipIndex >= static_cast<int>(clipsArr.size())) {
        // Reshuffled as soon as the last clip starts; that clip may come first in the new order
        // and then plays twice in a row.
        if (randomClips) reinitRandom();
        currentClipIndex = 0;
    }
}

void SoundBank::play(int index) {
    if (index < 0 || index >= static_cast<int>(clips.size())) {
        engine::Log::Error("SoundBank on '" + objectName() + "': no clip at index " + std::to_string(index));
        return;
    }
    // Also moves the turn: the next play() takes this position of the play order.
    currentClipIndex = index;
    if (engine::AudioSource* source = Source()) {
        source->clip = clips[static_cast<size_t>(index)];
        source->Play();
    }
}

// Reads audSource directly, so an unset source means false without a logged error.
bool SoundBank::isPlaying() const {
    return audSource && audSource->isPlaying();
}

void SoundBank::setPitch(float f) {
    if (engine::AudioSource* source = Source()) source->setPitch(f);
}

void SoundBank::resume() {
    engine::AudioSource* source = Source();
    if (!source) return;
    if (source->isPaused())
        source->UnPause();
    else
        source->Play();
}

void SoundBank::stop() {
    if (engine::AudioSource* source = Source()) source->Stop();
}

void SoundBank::pause() {
    if (engine::AudioSource* source = Source()) source->Pause();
}
