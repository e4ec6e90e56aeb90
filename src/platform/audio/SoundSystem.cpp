#include "platform/audio/SoundSystem.h"

namespace platform {

SoundSystem::SoundSystem() {
    Runtime::current().sigPoll.add(this, &SoundSystem::advance);
}

std::vector<SoundChannel*> SoundSystem::playing() const {
    std::vector<SoundChannel*> sounding;
    for (const auto& channel : _channels) {
        if (channel->isPlaying()) sounding.push_back(channel);
    }
    return sounding;
}

void SoundSystem::add(SoundChannel* channel) {
    _channels.emplace_back(channel);
}

void SoundSystem::advance() {
    // By index, since a listener may start another sound; that one begins to count with the next frame.
    for (std::size_t i = 0, count = _channels.size(); i < count; ++i) {
        Runtime::current().guarded([&] { _channels[i]->advance(Runtime::FRAME_SECONDS); });
    }
    std::erase_if(_channels, [](const auto& channel) { return !channel->isPlaying(); });
}

}  // namespace platform
