#pragma once

#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace platform {

/// One sample for each loudspeaker; full scale is -1 to 1.
struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Decodes an Ogg Vorbis file in memory, a little at a time. A mono file sounds on both sides.
class VorbisStream {
public:
    /// Null when the bytes are no such file.
    static std::unique_ptr<VorbisStream> open(std::string bytes);

    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    /// In samples.
    long length() const;
    /// 1 or 2, of the file's first link.
    int channels() const;

    /// Fills `out` from the given sample on; with silence where the file has no more or is damaged.
    void read(long position, std::span<StereoSample> out);

private:
    explicit VorbisStream(std::string bytes);

    static std::size_t readBytes(void* target, std::size_t size, std::size_t count, void* self);
    static int seekBytes(void* self, std::int64_t offset, int whence);
    static long tellBytes(void* self);

    std::string bytes_;
    std::size_t cursor_ = 0;
    std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace platform
