#pragma once

// One file a scene names, for the placeholder generator: an image with the
// size (and, for a sheet, the frames side by side) a placeholder gets, a
// sound, or a font. A non-page scene lists its own as a static table:
//   static constexpr SceneResource kResources[] = {
//       SceneResource::image("gfx/Menu/BgMenu.jpg", 1024, 768),
//       SceneResource::sheet("gfx/Menu/Chara.png", 120, 160, 2),
//       SceneResource::sound("sfx/s6Surati"),
//       SceneResource::font("fonts/MarkerFelt.ttf"),
//   };
struct SceneResource {
    enum class Kind { Image, Sound, Font };
    Kind kind;
    // Under the resource root: images with "gfx/" and their extension, sounds
    // as the sound service is given them ("sfx/..." without ".ogg"), fonts
    // with their extension.
    const char* path;
    int width = 0;
    int height = 0;
    int frames = 1;

    static constexpr SceneResource image(const char* path, int width, int height) {
        return {Kind::Image, path, width, height, 1};
    }
    // `frames` frames of frameWidth x height side by side.
    static constexpr SceneResource sheet(const char* path, int frameWidth, int height, int frames) {
        return {Kind::Image, path, frameWidth * frames, height, frames};
    }
    static constexpr SceneResource sound(const char* path) { return {Kind::Sound, path}; }
    static constexpr SceneResource font(const char* path) { return {Kind::Font, path}; }
};
