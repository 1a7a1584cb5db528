/*
 * Serves an Ogg Vorbis file held in a string to vorbisfile through callbacks, and gives its
 * samples out as stereo. The callbacks share one cursor into the bytes, which moves apart from the
 * decoder's own position in samples.
 */
#include "platform/native/vorbis_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace platform {

VorbisStream::VorbisStream(std::string bytes) : bytes_(std::move(bytes)), file_(std::make_unique<OggVorbis_File>()) {}

VorbisStream::~VorbisStream() {
    ov_clear(file_.get());
}

std::unique_ptr<VorbisStream> VorbisStream::open(std::string bytes) {
    // The decoder keeps this pointer for its callbacks, so the stream has to be on the heap before
    // the file is opened and must not move afterwards.
    std::unique_ptr<VorbisStream> stream(new VorbisStream(std::move(bytes)));
    const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
    if (ov_open_callbacks(stream.get(), stream->file_.get(), nullptr, 0, callbacks) != 0) return nullptr;
    return stream->length() > 0 ? std::move(stream) : nullptr;
}

long VorbisStream::length() const {
    return ov_pcm_total(file_.get(), -1);
}

int VorbisStream::channels() const {
    return ov_info(file_.get(), 0)->channels > 1 ? 2 : 1;
}

void VorbisStream::read(long position, std::span<StereoSample> out) {
    std::fill(out.begin(), out.end(), StereoSample{});
    // A read that goes on where the last one ended skips the seek.
    if (ov_pcm_tell(file_.get()) != position && ov_pcm_seek(file_.get(), position) != 0) return;
    while (!out.empty()) {
        float** channels = nullptr;
        int link = 0;
        const long count = ov_read_float(file_.get(), &channels, static_cast<int>(out.size()), &link);
        // Zero is the end and a negative count an error; what is left of `out` keeps its silence.
        if (count <= 0) return;
        // Links of a chained file may differ in channels, so this is asked anew for each block.
        const float* right = channels[ov_info(file_.get(), link)->channels > 1 ? 1 : 0];
        for (long i = 0; i < count; ++i) out[i] = {channels[0][i], right[i]};
        out = out.subspan(count);
    }
}

std::size_t VorbisStream::readBytes(void* target, std::size_t size, std::size_t count, void* self) {
    auto& stream = *static_cast<VorbisStream*>(self);
    // Near the end `copy` gives fewer bytes. It would throw for a cursor beyond the end, which
    // `seekBytes` rules out.
    const std::size_t copied = stream.bytes_.copy(static_cast<char*>(target), size * count, stream.cursor_);
    stream.cursor_ += copied;
    return copied / size;
}

int VorbisStream::seekBytes(void* self, std::int64_t offset, int whence) {
    auto& stream = *static_cast<VorbisStream*>(self);
    const std::size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream.cursor_ : stream.bytes_.size();
    const std::size_t target = origin + offset;
    // A target before the start wraps round to a huge number, so this one test refuses both ends:
    // 3 - 5 fails as well.
    if (target > stream.bytes_.size()) return -1;
    stream.cursor_ = target;
    return 0;
}

long VorbisStream::tellBytes(void* self) {
    return static_cast<long>(static_cast<VorbisStream*>(self)->cursor_);
}

}  // namespace platform
