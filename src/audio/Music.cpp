#include "audio/Music.h"

#include "platform/AudioSource.h"

namespace aisle {

void Music::SetSource(AudioSource& audioSource) {
    source = Handle<AudioSource>(audioSource);
    audioSource.SetClip(clip);
    audioSource.SetPitch(pitch);
    audioSource.SetVolume(volume);
    audioSource.SetPlayOnAwake(playOnAwake);
    audioSource.SetLoop(loop);
    audioSource.SetOutputAudioMixerGroup(audioMixerGroup);
}

void Music::Play() {
    if (AudioSource* live = source.Get()) {
        live->SetVolume(volume);
        live->Play();
    }
}

void Music::Stop() {
    if (AudioSource* live = source.Get()) {
        live->Stop();
    }
}

void Music::Pause() {
    if (AudioSource* live = source.Get()) {
        live->Pause();
    }
}

void Music::UnPause() {
    if (AudioSource* live = source.Get()) {
        live->UnPause();
    }
}

}  // namespace aisle
