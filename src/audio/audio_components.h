#pragma once

namespace game {
// Registers the audio component types that scene files name.
void RegisterAudioComponents();
}  // namespace game
