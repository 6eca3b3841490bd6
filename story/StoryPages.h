#pragma once
#include <span>
#include <string_view>

struct StoryPageData;

// The story's page tables by scene name, handed in at start beside the scene
// table, so a page reads its neighbours' tables (to decode their pictures
// ahead of a turn) without naming their classes.
class StoryPages {
public:
    struct Page {
        const char* name;  // the page's catalogue name
        const StoryPageData& (*data)();
    };

    StoryPages() = delete;

    // The pages every lookup reads from now on (a static table), in page order.
    static void install(std::span<const Page> pages);
    static std::span<const Page> all();
    // Null when no page of that name is installed.
    static const StoryPageData* find(std::string_view name);
};
