/*
 * Fills a folder with generated pictures, tones and fonts, one per registry entry, and counts what
 * was written, kept or failed. The public write() sets up SDL's image and font libraries, opens
 * the label font, then hands each absent file to the writer for its kind. Colours and pitches come
 * from a hash of the resource's name, so they repeat from run to run with the same standard
 * library. The label font is open only during write(), and the picture writer relies on that.
 */
#include "tools/PlaceholderTree.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

// POSIX leaves this declaration to the program; run() passes it on so that the child gets our
// environment.
extern char** environ;

namespace {

// Free fonts from Debian packages, the first one present serves.
constexpr const char* kFreeFonts[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Returns an empty string when none of the fonts is installed: pictures then go without labels,
// and font entries fail.
std::string freeFont() {
    for (const char* f : kFreeFonts) {
        std::error_code ec;
        if (fs::is_regular_file(f, ec)) return f;
    }
    return {};
}

std::size_t hashOf(const std::string& s) { return std::hash<std::string>{}(s); }

// Takes seven bits of the hash per channel, so a channel is 70 to 197 before the shade is added.
// With shade 60 the top is 257, clamped to 255; from shade 185 up every channel is 255.
SDL_Color colourOf(const std::string& name, int shade) {
    const std::size_t h = hashOf(name);
    auto channel = [&](int shift) {
        return static_cast<Uint8>(std::clamp(70 + static_cast<int>((h >> shift) & 0x7F) + shade, 0, 255));
    };
    return {channel(0), channel(8), channel(16), 255};
}

// "gfx/Scene01/KijangEkorScene1.png" -> "KijangEkor 1": the page number stays,
// so one name on twelve pages (the page picker's previews) reads twelve ways.
std::string shortName(const std::string& path) {
    std::string stem = fs::path(path).stem().string();
    const auto scene = stem.rfind("Scene");
    // A stem that begins with its only "Scene" is kept whole, as there is no name in front of it
    // to shorten to.
    if (scene == std::string::npos || scene == 0) return stem;
    const std::string number = stem.substr(scene + 5);
    stem.erase(scene);
    return number.empty() ? stem : stem + " " + number;
}

// Writes pixels directly, so the surface must have 32-bit pixels and the box must lie wholly
// inside it. Pixels outside the ellipse are left as they were.
void fillEllipse(SDL_Surface* s, SDL_Rect box, SDL_Color c) {
    const Uint32 fill = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    const Uint32 edge = SDL_MapRGBA(s->format, c.r / 3, c.g / 3, c.b / 3, 255);
    const float rx = box.w / 2.0f, ry = box.h / 2.0f;
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            const float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
            // Squared distance from the centre, 1 on the outline. The rim starts at 0.85, about
            // 92% of the way out: in a box 50 high, row 1 of the middle column gives about 0.88
            // and is rim, row 3 gives 0.74 and is fill.
            const float d = dx * dx + dy * dy;
            if (d > 1) continue;
            auto* row = static_cast<Uint8*>(s->pixels) + (box.y + y) * s->pitch;
            reinterpret_cast<Uint32*>(row)[box.x + x] = d > 0.85f ? edge : fill;
        }
    }
}

void drawText(SDL_Surface* s, TTF_Font* font, const std::string& text, SDL_Rect box) {
    if (!font || text.empty()) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{20, 20, 20, 255});
    if (!t) return;
    SDL_Rect dst = box;
    if (t->w > box.w || t->h > box.h) {
        // The tighter side sets one scale for both, so the letters keep their proportions. Text of
        // 200x24 in a 100x40 box gets k = 0.5, becomes 100x12 and sits 14 below the box's top.
        const float k = std::min(static_cast<float>(box.w) / t->w, static_cast<float>(box.h) / t->h);
        dst.w = std::max(1, static_cast<int>(t->w * k));
        dst.h = std::max(1, static_cast<int>(t->h * k));
        dst.x = box.x + (box.w - dst.w) / 2;
        dst.y = box.y + (box.h - dst.h) / 2;
        SDL_BlitScaled(t, nullptr, s, &dst);
    } else {
        dst = {box.x + (box.w - t->w) / 2, box.y + (box.h - t->h) / 2, t->w, t->h};
        SDL_BlitSurface(t, nullptr, s, &dst);
    }
    SDL_FreeSurface(t);
}

// Runs a program with its arguments, no shell in between.
bool run(const std::vector<std::string>& args) {
    // The pointers refer to the strings in args, which outlive the child's start; the null after
    // them ends the list.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Waits for the program to end, so its output file is complete before the caller counts it.
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

PlaceholderTree::PlaceholderTree(std::string root) : root_(std::move(root)) {}

PlaceholderTree::Result PlaceholderTree::write() { return write(ResourceRegistry::all()); }

PlaceholderTree::Result PlaceholderTree::write(std::span<const ResourceRegistry::Entry> entries) {
    Result result;
    TTF_Init();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const std::string fontFile = freeFont();
    labelFont_ = fontFile.empty() ? nullptr : TTF_OpenFont(fontFile.c_str(), 18);
    for (const auto& entry : entries) {
        const fs::path file = fs::path(root_) / entry.path;
        std::error_code ec;
        // A path listed twice is written the first time and counted as kept the second.
        if (fs::exists(file, ec)) {
            ++result.kept;
            continue;
        }
        // An error here is not checked on its own: without the folder the writer below fails, and
        // the entry is counted as failed.
        fs::create_directories(file.parent_path(), ec);
        bool ok = false;
        switch (entry.kind) {
            case ResourceRegistry::Kind::Image: ok = writeImage(entry, file.string()); break;
            case ResourceRegistry::Kind::Sound: ok = writeSound(entry, file.string()); break;
            case ResourceRegistry::Kind::Font: ok = writeFont(file.string()); break;
        }
        if (ok) {
            ++result.written;
        } else {
            ++result.failed;
            std::fprintf(stderr, "could not write %s\n", file.string().c_str());
        }
    }
    // The font has to be closed before TTF_Quit shuts its library down.
    if (labelFont_) TTF_CloseFont(static_cast<TTF_Font*>(labelFont_));
    labelFont_ = nullptr;
    IMG_Quit();
    TTF_Quit();
    return result;
}

bool PlaceholderTree::writeImage(const ResourceRegistry::Entry& entry, const std::string& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    auto* font = static_cast<TTF_Font*>(labelFont_);
    const std::string name = shortName(entry.path);
    const bool jpeg = fs::path(file).extension() == ".jpg";
    if (jpeg) {
        // A background: one colour with its name in the middle.
        const SDL_Color c = colourOf(name, 60);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
        drawText(s, font, name, {entry.width / 4, entry.height / 2 - 20, entry.width / 2, 40});
    } else {
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        // A sheet: one numbered shape per frame, row by row.
        const int frames = std::max(entry.frames, 1);
        const int columns = entry.columns > 0 ? entry.columns : frames;
        const int w = entry.width / columns;
        // The row count is rounded up: 7 frames in 3 columns need (7 + 2) / 3 = 3 rows. On a
        // 300x300 sheet the cells are then 100x100, and frame 5 starts at x 200, y 100.
        const int h = entry.height / ((frames + columns - 1) / columns);
        for (int k = 0; k < frames; ++k) {
            const SDL_Rect box{k % columns * w, k / columns * h, w, h};
            // Later frames are lighter by 50 a step; from frame 4 on the fill is white, and the
            // number in the label tells them apart.
            fillEllipse(s, box, colourOf(name, k * 50));
            const std::string text = frames > 1 ? name + " " + std::to_string(k) : name;
            drawText(s, font, text, {box.x + w / 8, box.y + h / 4, w * 3 / 4, h / 2});
        }
    }
    const bool ok = jpeg ? IMG_SaveJPG(s, file.c_str(), 90) == 0 : IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool PlaceholderTree::writeSound(const ResourceRegistry::Entry& entry, const std::string& file) {
    const std::string stem = fs::path(entry.path).stem().string();
    // Narration clips last a second, tracks two, object sounds a moment.
    const char* seconds = stem.rfind("vid", 0) == 0 ? "1.0" : stem.rfind("bs", 0) == 0 ? "2.0" : "0.3";
    // Gives 300 to 899 Hz. The remainder is taken before the cast, while the hash is still
    // unsigned, so it cannot be negative.
    const std::string frequency = std::to_string(300 + static_cast<int>(hashOf(stem) % 600));
    // The tone is mono at 22050 Hz, made from sox's null input. Without sox installed the run
    // fails and the entry is counted as failed.
    return run({"sox", "-q", "-n", "-r", "22050", "-c", "1", file, "synth", seconds, "sine", frequency, "vol",
                "0.3"});
}

bool PlaceholderTree::writeFont(const std::string& file) {
    const std::string source = freeFont();
    std::error_code ec;
    // Copying onto an existing file would be an error, but write() has already skipped those.
    return !source.empty() && fs::copy_file(source, file, ec) && !ec;
}
