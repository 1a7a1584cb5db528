#include "platform/desktop/speaker.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

/// 23 ms: a sound follows its cause within a frame.
constexpr Uint16 BUFFER_SAMPLES = 1024;

/// Shuts stderr while it lives. The sound libraries print a page there when they find no device.
class Hush {
public:
    Hush() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

void fill(void* mixer, Uint8* bytes, int count) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<StereoSample*>(bytes), count / sizeof(StereoSample)});
}

}  // namespace

Speaker::Speaker(engine::AssetSource& assets) : mixer_(assets) {
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec wanted{.freq = Mixer::SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BUFFER_SAMPLES,
                               .callback = fill,
                               .userdata = &mixer_};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    if (device_) SDL_CloseAudioDevice(device_);
}

}  // namespace platform
