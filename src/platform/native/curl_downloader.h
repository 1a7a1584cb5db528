#pragma once

#include <chrono>

#include "engine/host/downloader.h"

namespace platform {

/// Downloads over HTTP and HTTPS with libcurl, without ever waiting for the network.
class CurlDownloader : public engine::Downloader {
public:
    /// A download that takes longer than `patience` fails.
    explicit CurlDownloader(std::chrono::milliseconds patience = std::chrono::seconds(10)) : patience_(patience) {}

    std::unique_ptr<engine::Download> start(const std::string& address) override;

private:
    std::chrono::milliseconds patience_;
};

}  // namespace platform
