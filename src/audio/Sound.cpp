#include "audio/Sound.h"

#include "platform/AudioSource.h"

namespace aisle {

void Sound::SetSource(AudioSource& audioSource) {
    source = Handle<AudioSource>(audioSource);
    audioSource.SetClip(clip);
    audioSource.SetPitch(pitch);
    audioSource.SetVolume(volume);
    audioSource.SetPlayOnAwake(playOnAwake);
    audioSource.SetLoop(loop);
    audioSource.SetOutputAudioMixerGroup(audioMixerGroup);
}

void Sound::Play() {
    if (AudioSource* live = source.Get()) {
        live->Play();
    }
}

void Sound::Stop() {
    if (AudioSource* live = source.Get()) {
        live->Stop();
    }
}

void Sound::Pause() {
    if (AudioSource* live = source.Get()) {
        live->Pause();
    }
    hasPaused = true;
}

void Sound::UnPause() {
    if (AudioSource* live = source.Get()) {
        live->UnPause();
    }
    hasPaused = false;
}

}  // namespace aisle
