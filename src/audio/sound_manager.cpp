#include "audio/sound_manager.h"

#include "platform/assets/assets.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"

namespace game {

void SoundManager::Awake() {
    if (Instance() != this) {
        sb::World::Destroy(this);
        return;
    }
    sb::World::DontDestroyOnLoad(gameObject());
    gameObject()->AddComponent<sb::AudioListener>();
    for (int i = 0; i < 1 + SE_SOURCE_NUM; ++i) gameObject()->AddComponent<sb::AudioSource>();

    std::vector<sb::AudioSource*> sources;
    for (const auto& c : gameObject()->components())
        if (auto* s = dynamic_cast<sb::AudioSource*>(c.get())) sources.push_back(s);
    for (std::size_t i = 0; i < sources.size() && i < 1 + SE_SOURCE_NUM; ++i) {
        sb::AudioSource* s = sources[i];
        s->set_playOnAwake(false);
        if (i == 0) {
            _bgmSource = s;
            s->set_loop(true);
            s->SetVolume(BGM_VOLUME_DEFAULT);
        } else {
            _seSourceList.push_back(s);
            s->SetVolume(SE_VOLUME_DEFAULT);
        }
    }
    _bgmDic.clear();
    _seDic.clear();
    LoadAudio();
}

void SoundManager::LoadAudio() {
    sb::Weak<SoundManager> self(this);
    // Music is decoded only while it plays: every tune decoded at once would be most of the
    // game's memory.
    sb::Assets::LoadAudioByLabelAsync(
        "bgm",
        [self](bool ok, const std::vector<sb::ClipRef>& clips) {
            SoundManager* m = self.get();
            if (!m || !ok) return;
            for (const auto& c : clips) m->_bgmDic[c->name()] = c;
            m->isLoadedBgm = true;
        },
        true);
    sb::Assets::LoadAudioByLabelAsync("se", [self](bool ok, const std::vector<sb::ClipRef>& clips) {
        SoundManager* m = self.get();
        if (!m || !ok) return;
        for (const auto& c : clips) m->_seDic[c->name()] = c;
        m->isLoadedSe = true;
    });
}

void SoundManager::PlaySE(const SoundData& soundData, float sVolume) {
    auto it = _seDic.find(soundData.sName);
    if (it == _seDic.end()) {
        sb::log::Error(soundData.sName + "という名前のSEがありません");
        return;
    }
    _nextSeSd = soundData;
    for (sb::AudioSource* s : _seSourceList) {
        if (s->isPlaying()) continue;
        s->SetVolume(sVolume > 0 ? sVolume : soundData.volume);
        s->PlayOneShot(it->second);
        return;
    }
}

void SoundManager::PlayBGM(const SoundData& soundData, float fadeSpeedRate) {
    auto it = _bgmDic.find(soundData.sName);
    if (it == _bgmDic.end()) {
        sb::log::Error(soundData.sName + "という名前のBGMがありません");
        return;
    }
    if (!_bgmSource) return;
    if (!_bgmSource->isPlaying()) {
        // A fade left over from music that is gone must not take the new music down with it.
        _isFadeOut = false;
        _nextBgmSd.reset();
        _bgmSource->set_clip(it->second);
        _bgmSource->SetVolume(soundData.volume);
        _bgmSource->Play();
    } else if (!_bgmSource->clip() || _bgmSource->clip()->name() != soundData.sName) {
        _nextBgmSd = soundData;
        _bgmFadeSpeedRate = fadeSpeedRate;
        _isFadeOut = true;
    } else if (_isFadeOut) {
        // The music fading out was asked for again: the latest request wins, so it comes back
        // at its own volume once the fade ends.
        _nextBgmSd = soundData;
    }
}

void SoundManager::FadeOutBGM(float fadeSpeedRate) {
    _bgmFadeSpeedRate = fadeSpeedRate;
    _isFadeOut = true;
    // Music already waiting for the fade still follows it (a world switch relies on that).
}

void SoundManager::StopBGM() {
    if (!_bgmSource) return;
    // A fade in flight runs on to its end and starts the music waiting for it; music started
    // on the idle source clears it (PlayBGM).
    _bgmSource->Stop();
}

void SoundManager::Update() {
    if (!_isFadeOut || !_bgmSource) return;
    // Scaled time: the fade halts while the game is paused.
    float v = _bgmSource->volume() - sb::Time::deltaTime() * _bgmFadeSpeedRate;
    if (v > 0) {
        _bgmSource->SetVolume(v);
        return;
    }
    _bgmSource->Stop();
    _bgmSource->SetVolume(BGM_VOLUME_DEFAULT);
    _isFadeOut = false;
    if (_nextBgmSd) {
        SoundData next = *_nextBgmSd;
        PlayBGM(next, 2);
    }
}

void SoundManager::ChangeBgmVolume(bool isMute) {
    if (_bgmSource) _bgmSource->SetMute(isMute);
}

void SoundManager::ChangeSeVolume(bool isMute) {
    for (sb::AudioSource* s : _seSourceList) s->SetMute(isMute);
}

void SoundManager::ChangeVolume(float BGMVolume, float SEVolume) {
    if (_bgmSource) _bgmSource->SetVolume(BGMVolume);
    for (sb::AudioSource* s : _seSourceList) s->SetVolume(SEVolume);
}

}  // namespace game
