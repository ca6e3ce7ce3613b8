#pragma once

#include "platform/audio/audio_backend.h"

// The audio service: one backend for the process.
namespace sb::audio {

// Starts SDL2_mixer output, or the silent backend when `silent` is set or the device cannot be
// opened. Returns true when sound is really heard. Safe to call again (tests, after
// Engine::Reset): it re-joins the frame loop and keeps a working backend of the same kind.
bool Init(bool silent);
void Shutdown();
// The running backend (a silent one when Init has not been called).
AudioBackend& Backend();
bool Silent();
// Registers "AudioSource" and "AudioListener" for scene files.
void RegisterComponents();

}  // namespace sb::audio
