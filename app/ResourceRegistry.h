#pragma once
#include <span>
#include <string>
#include <vector>

struct StoryPageData;

// Every resource file the program names, gathered from the scene table: the
// story pages' tables with the frame's own files, and each other scene's
// resource table. The placeholder generator writes exactly these.
class ResourceRegistry {
public:
    enum class Kind { Image, Sound, Font };
    struct Entry {
        Kind kind;
        std::string path;  // under the resource root, with its extension
        int width = 0;     // images: the size a placeholder gets
        int height = 0;
        int frames = 1;   // sheets: frames, row by row from the top-left
        int columns = 0;  // sheets: frames in a row; 0: all in one row
    };

    ResourceRegistry() = delete;

    // By path, each once.
    static std::vector<Entry> all();
    // The story's pages, in page order.
    static std::span<const StoryPageData* const> pages();
    // Fonts the framing scenes name besides the narration font.
    static constexpr const char* kOtherFonts[] = {"fonts/MarkerFelt.ttf", "fonts/ARLRDBD.TTF"};
};
