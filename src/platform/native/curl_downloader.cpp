/*
 * Runs each download as one curl easy handle inside a multi handle of its own, which the caller
 * drives by polling. Each poll lets curl move what is ready, then looks for the message that ends
 * the transfer; `receive` gathers the body in `text_` meanwhile. The state starts as failed, turns
 * to running only once curl has accepted the transfer, and stays as it is after the end.
 */
#include "platform/native/curl_downloader.h"

#include <curl/curl.h>

namespace platform {
namespace {

constexpr std::size_t MAX_BYTES = 1 << 20;
constexpr long MAX_REDIRECTS = 5;

class CurlDownload : public engine::Download {
public:
    CurlDownload(const std::string& address, std::chrono::milliseconds patience) {
        if (!easy_ || !multi_) return;
        curl_easy_setopt(easy_.get(), CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy_.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_.get(), CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Without this, the page that comes with a 404 would count as a finished download.
        curl_easy_setopt(easy_.get(), CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy_.get(), CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name lookup that still runs.
        curl_easy_setopt(easy_.get(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(patience.count()));
        curl_easy_setopt(easy_.get(), CURLOPT_WRITEFUNCTION, &CurlDownload::receive);
        curl_easy_setopt(easy_.get(), CURLOPT_WRITEDATA, &text_);
        if (curl_multi_add_handle(multi_.get(), easy_.get()) == CURLM_OK) state_ = State::running;
    }

    // The transfer has to leave the multi handle before the members clean up both handles,
    // `multi_` first.
    ~CurlDownload() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    State poll() override {
        if (state_ != State::running) return state_;
        int count = 0;
        if (curl_multi_perform(multi_.get(), &count) != CURLM_OK) {
            state_ = State::failed;
        } else if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count)) {
            state_ = end->data.result == CURLE_OK ? State::done : State::failed;
        }
        return state_;
    }

    std::string text() const override { return text_; }

private:
    /// Taking fewer bytes than were offered fails the transfer.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& text = *static_cast<std::string*>(target);
        // With 1,048,000 bytes held, a block of 1,000 would pass the limit of 1,048,576, so it is
        // refused whole and `poll` reports a failure.
        if (text.size() + count > MAX_BYTES) return 0;
        text.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
    State state_ = State::failed;
    std::string text_;
};

}  // namespace

std::unique_ptr<engine::Download> CurlDownloader::start(const std::string& address) {
    return std::make_unique<CurlDownload>(address, patience_);
}

}  // namespace platform
