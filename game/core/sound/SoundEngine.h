#pragma once
#include <map>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/sound/ClipType.h"
#include "core/sound/SoundBank.h"

// Every game sound goes through here: one bank per kind of sound among the children, a music switch and a
// sound-effects switch. Music follows only the music switch; everything played through PlayClip follows
// the effects switch.
class SoundEngine : public Singleton<SoundEngine> {
public:
    std::vector<engine::Ref<SoundBank>> soundBanks;
    std::map<ClipType, engine::Ref<SoundBank>> soundBanksDict;
    bool playingSound = true;
    bool playingMusic = true;
    int step = 0;  // next footstep clip, 0 or 1

    void Awake() override;

    void SetMusic(bool flag);
    void SwitchMusic();
    bool GetMusic() const { return playingMusic; }
    bool ShouldPlayingMusic() const { return playingMusic; }
    void SetSound(bool flag) { playingSound = flag; }
    bool GetSound() const { return playingSound; }
    bool IsPlayingSound() const { return playingSound; }
    bool ShouldPlaySound() const { return playingSound; }

    void PlayMusic(MusicType type);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    bool HasMusicPlaying() const;
    bool IsMusicStopped() const { return !HasMusicPlaying(); }

    // ind -1 plays the bank's next clip, any other value the clip at that index.
    void PlayClip(ClipType type, int ind);
    void PlayUIClip(UIClipType clip) { PlayClip(ClipType::UI_EFFECT, static_cast<int>(clip)); }
    // The interface sound on the scene's sound engine; nothing when the scene has none.
    static void PlayUI(UIClipType clip) {
        if (SoundEngine* sound = Instance.get()) sound->PlayUIClip(clip);
    }
    void PlayPlayerEffect(PlayerEffect ef) { PlayClip(ClipType::PLAYER, static_cast<int>(ef)); }
    void PlayGameEffect(GameplayEffect ef) { PlayClip(ClipType::GAMEPLAY, static_cast<int>(ef)); }
    // Alternates the two footsteps, also while effects are off.
    void PlayWalkEffect();
    void StopClip(ClipType type);
    // The bank of that kind; null (logged) when there is none.
    SoundBank* GetBank(ClipType type) const;
};
