#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audio/sound_data.h"
#include "platform/audio/audio_clip.h"
#include "state/singleton_component.h"

namespace sb {
class AudioSource;
}

namespace game {

// The game's one audio service: a looping music source with fades between tunes, and a fixed
// pool of effect sources. Created in the title scene, it survives every scene change.
class SoundManager : public SingletonComponent<SoundManager> {
  public:
    static constexpr float BGM_VOLUME_DEFAULT = 0.6f;
    static constexpr float SE_VOLUME_DEFAULT = 0.75f;
    static constexpr float BGM_FADE_SPEED_RATE_HIGH = 2;
    static constexpr float BGM_FADE_SPEED_RATE_LOW = 2;
    static constexpr int SE_SOURCE_NUM = 10;

    void Awake() override;
    void Update() override;

    // Plays the effect once on the first idle effect source; dropped when all are busy.
    // A volume of 0 (or less) means the entry's own volume.
    void PlaySE(const SoundData& soundData, float sVolume);
    // Starts the music, after fading out different music that is playing.
    void PlayBGM(const SoundData& soundData, float fadeSpeedRate);
    void FadeOutBGM(float fadeSpeedRate);
    void StopBGM();
    void ChangeBgmVolume(bool isMute);
    void ChangeSeVolume(bool isMute);
    void ChangeVolume(float BGMVolume, float SEVolume);
    void LoadAudio();

    bool isLoadedBgm = false;
    bool isLoadedSe = false;

    // Read access for the screens and tests.
    sb::AudioSource* bgmSource() const { return _bgmSource; }
    const std::vector<sb::AudioSource*>& seSources() const { return _seSourceList; }
    bool isFadeOut() const { return _isFadeOut; }
    const std::optional<SoundData>& nextBgm() const { return _nextBgmSd; }
    const std::optional<SoundData>& lastSe() const { return _nextSeSd; }

  private:
    float _bgmFadeSpeedRate = 2;
    std::optional<SoundData> _nextBgmSd;
    std::optional<SoundData> _nextSeSd;
    bool _isFadeOut = false;
    sb::AudioSource* _bgmSource = nullptr;
    std::vector<sb::AudioSource*> _seSourceList;
    std::map<std::string, sb::ClipRef> _bgmDic;
    std::map<std::string, sb::ClipRef> _seDic;
};

}  // namespace game
