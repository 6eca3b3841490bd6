#pragma once
#include <string>

// One file a scene names, for the placeholder generator: an image with the
// size (and, for a sheet, the frames side by side) a placeholder gets, a
// sound, or a font. A non-page scene names each file once, as a constant its
// code asks for, and lists those constants as a static table:
//   static constexpr const char* kBackground = "Menu/BgMenu.jpg";
//   static constexpr SceneResource kResources[] = {
//       SceneResource::serviceImage(kBackground, 1024, 768),
//       SceneResource::sheet("gfx/Menu/Chara.png", 120, 160, 2),
//       SceneResource::sound("sfx/s6Surati"),
//       SceneResource::font("fonts/MarkerFelt.ttf"),
//   };
struct SceneResource {
    enum class Kind { Image, Sound, Font };
    Kind kind;
    // As the scene asks for it. Under the resource root: images with "gfx/"
    // and their extension, sounds as the sound service is given them
    // ("sfx/..." without ".ogg"), fonts with their extension. An image the
    // scene asks the image service for goes by the service's name, under "gfx/".
    const char* path;
    int width = 0;
    int height = 0;
    int frames = 1;
    bool service = false;  // path is the image service's name

    static constexpr const char* kImageFolder = "gfx/";

    // The file under the resource root.
    std::string file() const { return service ? std::string(kImageFolder) + path : std::string(path); }

    static constexpr SceneResource image(const char* path, int width, int height) {
        return {Kind::Image, path, width, height, 1};
    }
    // An image of the image service: "gfx/" + name.
    static constexpr SceneResource serviceImage(const char* name, int width, int height) {
        return {Kind::Image, name, width, height, 1, true};
    }
    // `frames` frames of frameWidth x height side by side.
    static constexpr SceneResource sheet(const char* path, int frameWidth, int height, int frames) {
        return {Kind::Image, path, frameWidth * frames, height, frames};
    }
    static constexpr SceneResource sound(const char* path) { return {Kind::Sound, path}; }
    static constexpr SceneResource font(const char* path) { return {Kind::Font, path}; }

    // The image service's name of an image under "gfx/": one file asked for
    // both ways is named once, by its path.
    static consteval const char* serviceName(const char* path) {
        for (int i = 0; kImageFolder[i] != '\0'; ++i) {
            if (path[i] != kImageFolder[i]) throw "an image of the image service lies under gfx/";
        }
        return path + std::char_traits<char>::length(kImageFolder);
    }
};
