/*
 * Gives each sound and music entry an audio source when the component is created, then plays,
 * stops and pauses entries looked up by exact name. Effects run side by side, while music has one
 * current track, kept as an index into the list. Box cues arrive through a subscription and play
 * on the source that comes with them. OnCreated has to run before playback by name, since it
 * creates the missing sources.
 */
#include "audio/AudioManager.h"

#include "audio/SoundNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {

AudioManager::AudioManager(Settings settings)
    : sounds(std::move(settings.sounds)),
      music(std::move(settings.music)),
      soundsHolder(settings.soundsHolder),
      musicHolder(settings.musicHolder),
      masterMixer(std::move(settings.masterMixer)) {}

// Returns the holder content gave, or makes one under this component's object and stores it in the
// handle, so a later call finds it again.
GameObject& AudioManager::Holder(Handle<GameObject>& holder, const char* name) {
    if (GameObject* given = holder.Get()) {
        return *given;
    }
    GameObject& made = GetScene().CreateObject(name, &Owner());
    holder = Handle<GameObject>(made);
    return made;
}

template <typename Entry>
void AudioManager::GiveSources(std::vector<Entry>& entries, GameObject& holder) {
    for (Entry& entry : entries) {
        // An entry that already has a live source keeps it.
        if (entry.Source() == nullptr) {
            GameObject& object = GetScene().CreateObject(entry.name, &holder);
            entry.SetSource(object.AddComponent<AudioSource>());
        }
    }
}

void AudioManager::OnCreated() {
    GetScene().Instances().Register<AudioManager>(*this);
    // Entries get their sources under the holder content gave, too, so none is left silent.
    GiveSources(sounds, Holder(soundsHolder, "Sounds"));
    GiveSources(music, Holder(musicHolder, "Music"));
    // The callback holds a handle instead of `this`, so a cue that finds the manager gone is
    // dropped.
    const Handle<AudioManager> self(*this);
    boxSounds = GetScene().Service<BoxSounds>().OnSound.Subscribe(
        [self](BoxSounds::Cue sound, AudioSource& source) {
            if (AudioManager* live = self.Get()) {
                live->PlayBoxSound(sound, source);
            }
        });
}

void AudioManager::PlayBoxSound(BoxSounds::Cue sound, AudioSource& audioSource) {
    // Any cue other than Throw plays the fall.
    PlaySound(sound == BoxSounds::Cue::Throw ? sound_names::kThrow : sound_names::kObjectFall,
              audioSource);
}

// With duplicate names the first entry wins. The pointer leads into the vector and would dangle if
// `sounds` were resized.
Sound* AudioManager::FindSound(const std::string& name) {
    for (Sound& sound : sounds) {
        if (sound.name == name) {
            return &sound;
        }
    }
    return nullptr;
}

bool AudioManager::FirstReport(const char* way, const std::string& name) {
    // insert reports whether the key was new. "sound/door" and "clip/door" are separate keys, so
    // the same name can be logged once for each way; playing and stopping share "sound".
    return reported.insert(std::string(way) + "/" + name).second;
}

void AudioManager::PlaySound(const std::string& name) {
    if (Sound* sound = FindSound(name)) {
        sound->Play();
    } else if (FirstReport("sound", name)) {
        Log::Info("Неправильное имя звук {}", name);
    }
}

void AudioManager::PlaySound(const std::string& soundName, AudioSource& audioSource) {
    Sound* sound = FindSound(soundName);
    if (sound == nullptr) {
        if (FirstReport("clip", soundName)) {
            Log::Error("clip '{}' not found", soundName);
        }
        return;
    }
    // The caller's source may have been left looping, and the clip is to play once. Its pitch and
    // volume are not touched.
    audioSource.SetLoop(false);
    PlayClip(sound->clip, audioSource);
}

void AudioManager::PlayClip(const std::shared_ptr<const AudioClip>& clip,
                            AudioSource& audioSource) {
    // Stopped first, so the source is not still playing when its clip is exchanged.
    audioSource.Stop();
    audioSource.SetClip(clip);
    audioSource.Play();
}

void AudioManager::StopSound(const std::string& name) {
    if (Sound* sound = FindSound(name)) {
        sound->Stop();
    } else if (FirstReport("sound", name)) {
        Log::Info("Неправильное имя звук {}", name);
    }
}

void AudioManager::PlayMusic(const std::string& name) {
    for (std::size_t i = 0; i < music.size(); ++i) {
        if (music[i].name == name) {
            // The old track stops only after the new name is found, so an unknown name leaves the
            // music as it was. Asking for the current track stops it and plays it again.
            if (currentMusic) {
                music[*currentMusic].Stop();
            }
            currentMusic = i;
            music[i].Play();
            return;
        }
    }
    if (FirstReport("music", name)) {
        Log::Info("Неправильное имя музыки {}", name);
    }
}

const aisle::Music* AudioManager::CurrentMusic() const {
    return currentMusic ? &music[*currentMusic] : nullptr;
}

// Before any track has played there is no current one: only the effects are touched.
void AudioManager::StopMusic() {
    if (currentMusic) {
        // `currentMusic` stays set, so CurrentMusic still returns the stopped track.
        music[*currentMusic].Stop();
    }
}

void AudioManager::Pause() {
    if (currentMusic) {
        music[*currentMusic].Pause();
    }
    for (Sound& sound : sounds) {
        // Idle effects are passed over, as are those whose source is gone; the null test must come
        // before IsPlaying.
        if (AudioSource* source = sound.Source(); source != nullptr && source->IsPlaying()) {
            sound.Pause();
        }
    }
}

void AudioManager::UnPause() {
    if (currentMusic) {
        music[*currentMusic].UnPause();
    }
    for (Sound& sound : sounds) {
        if (sound.HasPaused()) {
            sound.UnPause();
        }
    }
}

}  // namespace aisle
