#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

AudioBackend gBackend = AudioBackend::Automatic;

bool HeadlessEnvironment() {
    const char* value = std::getenv("MQ_HEADLESS");
    return value && *value && std::string_view(value) != "0";
}

std::unique_ptr<AudioDevice> OpenDevice(AudioBackend backend) {
    if (backend == AudioBackend::Automatic)
        backend = HeadlessEnvironment() ? AudioBackend::Silent : AudioBackend::Mixer;
    if (backend == AudioBackend::Mixer)
        if (auto mixer = MixerAudioDevice::Open()) return mixer;
    return std::make_unique<RecordingAudioDevice>();
}

}  // namespace

AudioSystem::AudioSystem(World&) : device_(OpenDevice(gBackend)) {
    recording_ = dynamic_cast<RecordingAudioDevice*>(device_.get());
    Log::Debug(std::string("Audio device: ") + device_->name());
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(AudioBackend backend) {
    gBackend = backend;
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
