/*
 * Plays voices through OpenAL. Create opens the device and makes its context current before any
 * voice exists, because the al calls here act on the current context; when either step fails it
 * hands out the default device instead. A voice number leads to a record, which gets its OpenAL
 * source at its first Play, and a clip's samples are uploaded once into a buffer that voices
 * share. State and position are asked of OpenAL each time, while the settings stay in the record
 * so that LateFrame can notice a changed gain.
 */
#include "platform/audio/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace aisle {
namespace {

// Opens the default output with the terminal's error stream shut: without a sound card the ALSA
// library writes a screen of errors that no setting of OpenAL's turns off, and the game says what
// matters itself.
ALCdevice* OpenQuietly() {
    // Text still pending goes out before the descriptor is swapped, or it would end up in
    // /dev/null.
    std::fflush(stderr);
    // A second descriptor keeps the real stream open, since dup2 below closes what STDERR_FILENO
    // refers to.
    const int saved = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without both descriptors the stream cannot be shut and put back, so the device is opened
    // with its errors showing, and whichever descriptor did open is closed.
    if (saved < 0 || null < 0) {
        if (saved >= 0)
            close(saved);
        if (null >= 0)
            close(null);
        return alcOpenDevice(nullptr);
    }
    // The redirection holds for the whole process, so it spans only the one open call.
    dup2(null, STDERR_FILENO);
    close(null);
    ALCdevice* device = alcOpenDevice(nullptr);
    // Flushed before the stream is restored, so that text buffered meanwhile goes to /dev/null as
    // well.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    return device;
}

}  // namespace

// Holds the OpenAL handles, which keeps OpenAL's types out of the header. It has no destructor of
// its own: ~OpenAlAudioDevice frees the sources, buffers, context and device in the order OpenAL
// needs.
struct OpenAlAudioDevice::Backend {
    struct VoiceRecord {
        ALuint source = 0;  // made at the first Play
        bool hasSource = false;
        VoiceSettings settings;
        // The gain last sent to the source. LateFrame compares against it, as the settings' gain
        // can change without a call to Apply.
        float appliedGain = -1.0f;
    };
    struct Buffer {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
        ALuint buffer = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::unordered_map<Voice, VoiceRecord> voices;
    // Entries stay until the device is destroyed, so a clip is uploaded once and kept in memory
    // from then on.
    std::unordered_map<const AudioClip*, Buffer> buffers;
    Voice nextVoice = 1;
    bool warnedSources = false;

    VoiceRecord* Find(Voice voice) {
        auto it = voices.find(voice);
        return it == voices.end() ? nullptr : &it->second;
    }
    const VoiceRecord* Find(Voice voice) const {
        auto it = voices.find(voice);
        return it == voices.end() ? nullptr : &it->second;
    }

    // The clip's buffer, uploaded on first use; 0 when OpenAL refuses it.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        if (auto it = buffers.find(clip.get()); it != buffers.end()) {
            return it->second.buffer;
        }
        ALuint buffer = 0;
        // Clears any older error, so that the check after the upload sees only this one's.
        alGetError();
        alGenBuffers(1, &buffer);
        const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        const auto& samples = clip->Samples();
        // The size is in bytes: one second of 16-bit stereo at 44100 Hz is 88200 samples, so
        // 176400 bytes.
        alBufferData(buffer, format, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                     static_cast<ALsizei>(clip->SampleRate()));
        if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
            Log::Error("The sound \"{}\" cannot be given to OpenAL (error 0x{:x})", clip->Name(),
                       error);
            // If generating the buffer was what failed, the name is still 0, which OpenAL ignores
            // here.
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
        // A refusal is kept too, so it is reported once.
        buffers.emplace(clip.get(), Buffer{clip, buffer});
        return buffer;
    }

    // Gives the record a source if it has none. After a failure the record stays without one, so
    // the next Play tries again, when another voice may have given its source back.
    bool EnsureSource(VoiceRecord& record) {
        if (record.hasSource) {
            return true;
        }
        alGetError();
        alGenSources(1, &record.source);
        if (alGetError() != AL_NO_ERROR) {
            if (!warnedSources) {
                warnedSources = true;
                Log::Warning("OpenAL has no more sources to give; some sounds stay silent");
            }
            return false;
        }
        record.hasSource = true;
        // At the listener and unattenuated: the game's sounds are not placed in the world.
        alSourcei(record.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(record.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(record.source, AL_ROLLOFF_FACTOR, 0.0f);
        return true;
    }

    // The record must already have a source. Noting the gain here keeps LateFrame from sending the
    // same value again.
    void Apply(VoiceRecord& record) {
        record.appliedGain = record.settings.Gain();
        alSourcef(record.source, AL_GAIN, record.appliedGain);
        alSourcef(record.source, AL_PITCH, record.settings.pitch);
        alSourcei(record.source, AL_LOOPING, record.settings.loop ? AL_TRUE : AL_FALSE);
    }

    ALint SourceState(const VoiceRecord& record) const {
        // A query that fails leaves this value, which State reports as stopped.
        ALint state = AL_INITIAL;
        alGetSourcei(record.source, AL_SOURCE_STATE, &state);
        return state;
    }
};

std::shared_ptr<AudioDevice> OpenAlAudioDevice::Create(Scene& scene) {
    // setenv's last argument keeps a level the player set.
    const bool quiet = std::getenv("ALSOFT_LOGLEVEL") == nullptr;
    // The variable is looked up before this call, because afterwards it is set in either case.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = quiet ? OpenQuietly() : alcOpenDevice(nullptr);
    if (device == nullptr) {
        Log::Warning("No sound device was found; the game plays without sound");
        return AudioDevice::MakeDefault(scene);
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        Log::Warning("The sound device cannot be used; the game plays without sound");
        // A context that was made but could not become current still has to go before its device
        // can be closed.
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return AudioDevice::MakeDefault(scene);
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info("Sound plays on {}", name != nullptr ? name : "the default device");

    auto backend = std::make_unique<Backend>();
    backend->device = device;
    backend->context = context;
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(backend)));
}

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<Backend> backend)
    : backend(std::move(backend)) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // Sources first: a buffer still attached to one cannot be deleted.
    for (auto& [voice, record] : backend->voices) {
        if (record.hasSource) {
            alSourceStop(record.source);
            alDeleteSources(1, &record.source);
        }
    }
    for (auto& [clip, buffer] : backend->buffers) {
        if (buffer.buffer != 0) {
            alDeleteBuffers(1, &buffer.buffer);
        }
    }
    // The order is fixed: a context must not be current when it is destroyed, and a device closes
    // only once it has no contexts left.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(backend->context);
    alcCloseDevice(backend->device);
}

AudioDevice::Voice OpenAlAudioDevice::OpenVoice() {
    const Voice voice = backend->nextVoice++;
    backend->voices.emplace(voice, Backend::VoiceRecord{});
    return voice;
}

void OpenAlAudioDevice::CloseVoice(Voice voice) {
    if (Backend::VoiceRecord* record = backend->Find(voice)) {
        if (record->hasSource) {
            alSourceStop(record->source);
            alDeleteSources(1, &record->source);
        }
        // Erased last, because `record` points into the map.
        backend->voices.erase(voice);
    }
}

void OpenAlAudioDevice::Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
                             const VoiceSettings& settings) {
    Backend::VoiceRecord* record = backend->Find(voice);
    if (record == nullptr || !clip || !backend->EnsureSource(*record)) {
        return;
    }
    const ALuint buffer = backend->BufferFor(clip);
    if (buffer == 0) {
        return;
    }
    // Stopped, the source takes a new buffer and plays it from the beginning.
    alSourceStop(record->source);
    alSourcei(record->source, AL_BUFFER, static_cast<ALint>(buffer));
    // The settings reach the source before it starts, so nothing is heard at the previous sound's
    // gain or pitch.
    record->settings = settings;
    backend->Apply(*record);
    alSourcePlay(record->source);
}

void OpenAlAudioDevice::Stop(Voice voice) {
    if (Backend::VoiceRecord* record = backend->Find(voice); record && record->hasSource) {
        alSourceStop(record->source);
    }
}

void OpenAlAudioDevice::Pause(Voice voice) {
    if (Backend::VoiceRecord* record = backend->Find(voice); record && record->hasSource) {
        if (backend->SourceState(*record) == AL_PLAYING) {
            alSourcePause(record->source);
        }
    }
}

void OpenAlAudioDevice::Resume(Voice voice) {
    if (Backend::VoiceRecord* record = backend->Find(voice); record && record->hasSource) {
        // alSourcePlay starts a playing or stopped source from the beginning; only a paused one
        // goes on from where it was.
        if (backend->SourceState(*record) == AL_PAUSED) {
            alSourcePlay(record->source);
        }
    }
}

void OpenAlAudioDevice::Seek(Voice voice, float seconds) {
    if (Backend::VoiceRecord* record = backend->Find(voice); record && record->hasSource) {
        const ALint state = backend->SourceState(*record);
        // OpenAL keeps an offset set on a stopped source for its next start, which is meant to
        // begin at 0.
        if (state == AL_PLAYING || state == AL_PAUSED) {
            // OpenAL rejects a negative offset, so one is raised to 0.
            alSourcef(record->source, AL_SEC_OFFSET, std::max(seconds, 0.0f));
        }
    }
}

void OpenAlAudioDevice::Apply(Voice voice, const VoiceSettings& settings) {
    if (Backend::VoiceRecord* record = backend->Find(voice)) {
        record->settings = settings;
        if (record->hasSource) {
            backend->Apply(*record);
        }
    }
}

VoiceState OpenAlAudioDevice::State(Voice voice) const {
    const Backend::VoiceRecord* record = backend->Find(voice);
    if (record == nullptr || !record->hasSource) {
        return VoiceState::Stopped;
    }
    switch (backend->SourceState(*record)) {
        case AL_PLAYING:
            return VoiceState::Playing;
        case AL_PAUSED:
            return VoiceState::Paused;
        // This covers AL_INITIAL, before the first start, and AL_STOPPED, which OpenAL sets by
        // itself when a one-shot runs out.
        default:
            return VoiceState::Stopped;
    }
}

float OpenAlAudioDevice::Position(Voice voice) const {
    if (State(voice) == VoiceState::Stopped) {
        return 0.0f;
    }
    float seconds = 0.0f;
    // Find cannot give null here: State reports Stopped for an unknown voice and for one without a
    // source, and both have returned above.
    alGetSourcef(backend->Find(voice)->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioDevice::LateFrame() {
    for (auto& [voice, record] : backend->voices) {
        // Only a gain that differs from the last one sent costs an OpenAL call.
        if (record.hasSource && record.settings.Gain() != record.appliedGain) {
            record.appliedGain = record.settings.Gain();
            alSourcef(record.source, AL_GAIN, record.appliedGain);
        }
    }
}

}  // namespace aisle
