#pragma once
#include <span>
#include <string>

#include "app/ResourceRegistry.h"

// Writes a stand-in for every resource the program names under one folder:
// labelled shapes for pictures (sheets with a numbered shape per frame),
// short tones for sounds, a free font for every font. Files already there
// are kept, so real art dropped into the folder wins.
class PlaceholderTree {
public:
    struct Result {
        int written = 0;
        int kept = 0;
        int failed = 0;
    };

    explicit PlaceholderTree(std::string root);
    // Every resource the registry names.
    Result write();
    Result write(std::span<const ResourceRegistry::Entry> entries);

private:
    bool writeImage(const ResourceRegistry::Entry& entry, const std::string& file);
    bool writeSound(const ResourceRegistry::Entry& entry, const std::string& file);
    bool writeFont(const std::string& file);

    std::string root_;
    void* labelFont_ = nullptr;
};
