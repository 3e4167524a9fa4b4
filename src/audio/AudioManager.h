#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"
#include "player/BoxSounds.h"

namespace aisle {

class AudioMixer;
class AudioSource;
class GameObject;

// The scene's registry of named sound effects and music tracks. Each entry gets an object with
// its own audio source when the registry is created; the game then plays effects by exact name
// (audio/SoundNames.h). A name it has no entry for is logged the first time it is asked for, not
// every time: a sound asked for every frame would otherwise fill the log.
class AudioManager : public Component {
public:
    struct Settings {
        std::vector<Sound> sounds;
        std::vector<aisle::Music> music;
        // Parents of the entries' objects; made ("Sounds", "Music") when content leaves them out.
        Handle<GameObject> soundsHolder;
        Handle<GameObject> musicHolder;
        std::shared_ptr<AudioMixer> masterMixer;
    };

    explicit AudioManager(Settings settings);

    // The scene's own, registered in its created hook; nullptr, with one warning, when the scene
    // has none (SceneInstances.h).
    static AudioManager* Instance(Scene& scene) {
        return scene.Instances().Find<AudioManager>("AudioManager");
    }

    void OnCreated() override;

    // Plays the first entry of that name on its own source, from the start.
    void PlaySound(const std::string& name);
    // Plays the first entry's clip once on the caller's source, which keeps its own volume.
    void PlaySound(const std::string& soundName, AudioSource& audioSource);
    void StopSound(const std::string& name);
    void PlayMusic(const std::string& name);
    void StopMusic();
    // Pauses the current track and every playing effect; UnPause resumes just those.
    void Pause();
    void UnPause();

    bool IsActionMusic() const { return isActionMusic; }
    void SetIsActionMusic(bool value) { isActionMusic = value; }

    const std::vector<Sound>& Sounds() const { return sounds; }
    const std::vector<aisle::Music>& MusicTracks() const { return music; }
    const aisle::Music* CurrentMusic() const;

private:
    Sound* FindSound(const std::string& name);
    // True the first time a name is reported as unknown in this way.
    bool FirstReport(const char* way, const std::string& name);
    GameObject& Holder(Handle<GameObject>& holder, const char* name);
    template <typename Entry>
    void GiveSources(std::vector<Entry>& entries, GameObject& holder);
    void PlayClip(const std::shared_ptr<const AudioClip>& clip, AudioSource& audioSource);
    void PlayBoxSound(BoxSounds::Cue sound, AudioSource& audioSource);

    std::vector<Sound> sounds;
    std::vector<aisle::Music> music;
    std::optional<std::size_t> currentMusic;
    Handle<GameObject> soundsHolder;
    Handle<GameObject> musicHolder;
    std::shared_ptr<AudioMixer> masterMixer;
    bool isActionMusic = false;
    std::set<std::string, std::less<>> reported;
    // The boxes' throws and falls, heard for the life of the manager.
    CallbackList<BoxSounds::Cue, AudioSource&>::Subscription boxSounds;
};

}  // namespace aisle
