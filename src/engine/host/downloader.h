#pragma once

#include <memory>
#include <string>

namespace engine {

/// One file on its way. Destroying the object gives the download up.
class Download {
public:
    enum class State { running, done, failed };

    virtual ~Download() = default;

    /// Does the work that can be done without waiting. A server that does not answer fails the download in the end.
    virtual State poll() { return State::failed; }

    /// The file, once the download is done.
    virtual std::string text() const { return {}; }
};

/// Fetches small files from web servers. This base has no network: each of its downloads fails.
class Downloader {
public:
    virtual ~Downloader() = default;

    virtual std::unique_ptr<Download> start(const std::string& /*address*/) { return std::make_unique<Download>(); }
};

}  // namespace engine
