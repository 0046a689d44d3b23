/*
 * Routes sound requests to the bank of their kind. Awake collects the child banks into a map by
 * kind and prepares each; the play, pause and stop calls then look their bank up there, and a kind
 * without a bank is logged and stays silent. The switches are tested before playing or resuming,
 * but not before stopping or pausing.
 */
#include "core/sound/SoundEngine.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

static const auto reg = engine::RegisterComponent<SoundEngine>("SoundEngine");

void SoundEngine::Awake() {
    Singleton<SoundEngine>::Awake();
    if (Instance.get() != this) return;
    soundBanks.clear();
    soundBanksDict.clear();
    for (SoundBank* bank : GetComponentsInChildren<SoundBank>()) {
        soundBanks.emplace_back(bank);
        // Builds the bank's play order; without it PlayClip with -1 would find an empty order and
        // play nothing.
        bank->init();
        if (soundBanksDict.count(bank->type)) {
            engine::Log::Warning("SoundEngine: a second bank of kind " +
                                 std::to_string(static_cast<int>(bank->type)) + " on '" + bank->objectName() +
                                 "' replaces the first");
        }
        // The later bank takes the kind; the earlier one stays in soundBanks but is no longer
        // reached by kind.
        soundBanksDict[bank->type] = bank;
    }
}

SoundBank* SoundEngine::GetBank(ClipType type) const {
    auto it = soundBanksDict.find(type);
    if (it == soundBanksDict.end() || !it->second) {
        engine::Log::Error("SoundEngine: no bank of kind " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    return it->second.get();
}

void SoundEngine::SetMusic(bool flag) {
    // Set first, because PlayMusic returns at once while the switch is off.
    playingMusic = flag;
    if (flag)
        PlayMusic(MusicType::DEFAULT);
    else
        StopClip(ClipType::MUSIC);
}

void SoundEngine::SwitchMusic() {
    SetMusic(!playingMusic);
}

void SoundEngine::PlayMusic(MusicType type) {
    if (!playingMusic) return;
    if (SoundBank* bank = GetBank(ClipType::MUSIC)) {
        bank->setPitch(1.0f);
        bank->play(static_cast<int>(type));
    }
}

void SoundEngine::StopMusic() {
    StopClip(ClipType::MUSIC);
}

void SoundEngine::PauseMusic() {
    if (SoundBank* bank = GetBank(ClipType::MUSIC)) bank->pause();
}

void SoundEngine::ResumeMusic() {
    if (!playingMusic) return;
    if (SoundBank* bank = GetBank(ClipType::MUSIC)) bank->resume();
}

// Searches the map itself, since GetBank would log an error at each query when there is no music
// bank.
bool SoundEngine::HasMusicPlaying() const {
    auto it = soundBanksDict.find(ClipType::MUSIC);
    return it != soundBanksDict.end() && it->second && it->second->isPlaying();
}

void SoundEngine::PlayClip(ClipType type, int ind) {
    if (!playingSound) return;
    SoundBank* bank = GetBank(type);
    if (!bank) return;
    // Only -1 means the next in turn; another negative index goes on to the bank, which logs it.
    if (ind == -1)
        bank->play();
    else
        bank->play(ind);
}

void SoundEngine::PlayWalkEffect() {
    PlayClip(ClipType::WALK, step);
    // Gives 0, 1, 0, 1, the values of STEP_1 and STEP_2.
    step = (step + 1) % 2;
}

void SoundEngine::StopClip(ClipType type) {
    if (SoundBank* bank = GetBank(type)) bank->stop();
}
