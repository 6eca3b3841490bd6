/*
 * Holds one process-wide view of the page tables: install replaces it, find scans it in order, and
 * before any install it is empty.
 */
#include "story/StoryPages.h"

namespace {

std::span<const StoryPages::Page>& table() {
    static std::span<const StoryPages::Page> pages;
    return pages;
}

}  // namespace

void StoryPages::install(std::span<const Page> pages) { table() = pages; }

std::span<const StoryPages::Page> StoryPages::all() { return table(); }

const StoryPageData* StoryPages::find(std::string_view name) {
    for (const Page& p : table()) {
        if (name == p.name) return &p.data();
    }
    return nullptr;
}
