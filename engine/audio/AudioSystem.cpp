#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

AudioBackend gBackend = AudioBackend::Automatic;
bool gDeferred = false;

bool HeadlessEnvironment() {
    const char* value = std::getenv("MQ_HEADLESS");
    // An empty value or exactly "0" counts as unset; other text, even "false", means headless.
    return value && *value && std::string_view(value) != "0";
}

std::unique_ptr<AudioDevice> MakeDevice(AudioBackend backend) {
    if (backend == AudioBackend::Automatic)
        backend = HeadlessEnvironment() ? AudioBackend::Silent : AudioBackend::Mixer;
    // A mixer that fails to open falls through to the recording device, so the result is never
    // null.
    if (backend == AudioBackend::Mixer)
        if (auto mixer = MixerAudioDevice::Open()) return mixer;
    return std::make_unique<RecordingAudioDevice>();
}

}  // namespace

AudioSystem::AudioSystem(World&) {
    if (gDeferred) {
        auto pending = std::make_unique<PendingAudioDevice>();
        pending_ = pending.get();
        device_ = std::move(pending);
        return;
    }
    device_ = MakeDevice(gBackend);
    recording_ = dynamic_cast<RecordingAudioDevice*>(device_.get());
    Log::Debug(std::string("Audio device: ") + device_->name());
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(AudioBackend backend) {
    gBackend = backend;
}

void AudioSystem::SetDeferredOpen(bool deferred) {
    gDeferred = deferred;
}

void AudioSystem::OpenDevice() {
    if (!pending_) return;
    std::unique_ptr<AudioDevice> device = MakeDevice(gBackend);
    Log::Debug(std::string("Audio device: ") + device->name());
    // Sources push their fields to the stand-in first, so what they set this frame goes over.
    for (AudioSource* source : sources_)
        source->ApplySettings();
    // A device that keeps time (the silent one) takes up the clock where the stand-in left it.
    device->Advance(pending_->clock());
    std::map<AudioSourceId, AudioSourceId> ids = pending_->HandOver(*device);
    for (AudioSource* source : sources_)
        source->id_ = ids.at(source->id_);
    device_ = std::move(device);
    pending_ = nullptr;
    recording_ = dynamic_cast<RecordingAudioDevice*>(device_.get());
}

std::vector<std::string> AudioSystem::RecordingLines() const {
    return recording_ ? recording_->EventLines() : std::vector<std::string>{};
}

void AudioSystem::OnFrameStart() {
    device_->Advance(Time::unscaledDeltaTime);
}

void AudioSystem::OnFrameEnd() {
    for (AudioSource* source : sources_)
        source->ApplySettings();
}

AudioSourceId AudioSystem::Register(AudioSource& source, std::string name, float volume,
                                    bool muted) {
    sources_.push_back(&source);
    return device_->OpenSource(std::move(name), volume, muted);
}

void AudioSystem::Unregister(AudioSource& source, AudioSourceId id) {
    std::erase(sources_, &source);
    device_->CloseSource(id);
}

}  // namespace engine
