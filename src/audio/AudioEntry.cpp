/*
 * Hands an entry's settings to the audio source it is given, then passes stop, pause and resume on
 * to that source, doing nothing when the handle yields none.
 */
#include "audio/AudioEntry.h"

#include "platform/audio/AudioSource.h"

namespace aisle {

void AudioEntry::SetSource(AudioSource& audioSource) {
    source = Handle<AudioSource>(audioSource);
    // The entry's fields must be filled in before this call.
    audioSource.SetClip(clip);
    audioSource.SetPitch(pitch);
    audioSource.SetVolume(volume);
    audioSource.SetPlayOnAwake(playOnAwake);
    audioSource.SetLoop(loop);
    audioSource.SetOutputAudioMixerGroup(audioMixerGroup);
}

void AudioEntry::Stop() {
    if (AudioSource* live = source.Get()) {
        live->Stop();
    }
}

void AudioEntry::PauseSource() {
    if (AudioSource* live = source.Get()) {
        live->Pause();
    }
}

void AudioEntry::ResumeSource() {
    if (AudioSource* live = source.Get()) {
        live->UnPause();
    }
}

}  // namespace aisle
