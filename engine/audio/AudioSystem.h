#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/PendingAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

enum class AudioBackend {
    Automatic,  // silent when MQ_HEADLESS is set (and not "0"), else the mixer if it opens
    Mixer,      // the mixer, or silent when the machine has no sound device
    Silent,     // the recording device
};

// The world's sound: owns the device every AudioSource plays on. Created with the first
// AudioSource (or by world.System<AudioSystem>()). Without a sound device the game runs silent
// on the recording device and never fails for it.
//
// What the application does: in headless mode AudioSystem::SetBackend(AudioBackend::Silent)
// before the world is made (MQ_HEADLESS=1 does the same); world.System<AudioSystem>() at
// start-up, so the device opens before the first scene rather than at its first sound;
// SetPaused(true/false) when the app goes to the background and returns. For headless dumps and
// tests: recording() is the silent device with its event log, and RecordingLines() that log as
// text (empty when sound is real).
//
// A window's application may put the opening off (SetDeferredOpen(true)) until its first frame
// is presented and then call OpenDevice(): until then sources play on a stand-in that keeps
// what they asked for, and the device starts what would still be sounding when it opens.
class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // Which device AudioSystems created from now on open.
    static void SetBackend(AudioBackend backend);
    // Whether AudioSystems created from now on wait for OpenDevice() (off by default).
    static void SetDeferredOpen(bool deferred);

    // Opens the backend's device now, handing it what the sources play; nothing once open.
    void OpenDevice();
    bool opened() const { return pending_ == nullptr; }

    AudioDevice& device() { return *device_; }
    bool silent() const { return recording_ != nullptr; }
    // The silent device; null when sound is real.
    RecordingAudioDevice* recording() { return recording_; }
    std::vector<std::string> RecordingLines() const;
    // The application calls this when it goes to the background and comes back.
    void SetPaused(bool paused) { device_->SetPaused(paused); }

    // Keeps the silent device's clock with real time (sound does not stop at time scale 0).
    void OnFrameStart() override;
    // Applies the mute and volume fields sources changed during the frame.
    void OnFrameEnd() override;

    // AudioSource's side: a source joins when it wakes and leaves when destroyed.
    AudioSourceId Register(AudioSource& source, std::string name, float volume, bool muted);
    void Unregister(AudioSource& source, AudioSourceId id);

private:
    std::unique_ptr<AudioDevice> device_;
    RecordingAudioDevice* recording_ = nullptr;
    PendingAudioDevice* pending_ = nullptr;  // the stand-in until OpenDevice
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
