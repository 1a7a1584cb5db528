#pragma once

#include <filesystem>
#include <iostream>
#include <set>

#include "engine/host/storage.h"

namespace platform {

/// Keeps each store in a file "<name>.xml" of one folder, which is made at the first write.
class FileStorage : public engine::Storage {
public:
    /// The first failure costs a line on `complaints`; later ones pass in silence.
    explicit FileStorage(std::filesystem::path folder, std::ostream& complaints = std::cerr)
        : folder_(std::move(folder)), complaints_(complaints) {}

    /// "kibbo" in the user's XDG data folder.
    static std::filesystem::path userFolder();

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;

private:
    std::filesystem::path fileOf(const std::string& name) const { return folder_ / (name + ".xml"); }
    void complain(const std::error_code& error);

    std::filesystem::path folder_;
    std::ostream& complaints_;
    bool complained_ = false;
    /// Stores whose damaged file could not be moved away, and so must not be written over.
    std::set<std::string> untouchable_;
};

}  // namespace platform
