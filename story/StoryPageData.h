#pragma once
#include <array>
#include <span>

#include "engine/core/Geometry.h"

// What a story page supplies to the shared frame, as tables. The same tables
// feed the resource registry, so the placeholder tree holds exactly what the
// pages name.

// A sheet image under "gfx/": frames of one size, cut row by row from the
// top-left; frame k stands in column k % columns of row k / columns.
struct PageSheet {
    const char* path;
    int frames;
    eng::Size frame;
    // Frames {1, 0} every 0.2 s, forever, from the creation step on (the
    // first half's ambient sheets; later pages name their own loops).
    bool ambient = false;
    int columns = 0;  // frames in a row; 0: all in one row
};

// A frame animation of one sheet, made once at creation; every picture that
// names it repeats its own copy forever from the creation step on.
struct PageLoop {
    int sheet;
    std::span<const int> frames;
    double interval;  // seconds a frame
};

// One picture part, in draw order. A part cut from a sheet names the sheet's
// index and no image; it shows `frame`.
struct PagePicture {
    const char* image;  // as passed to the image service, without "gfx/"
    eng::Vec2 position;
    eng::Vec2 anchor{0.5f, 0.5f};
    int sheet = -1;
    // The position is the centre's: the anchor is moved to without moving the
    // picture (setAnchor), after every part is placed.
    bool keepsPicture = false;
    int frame = 0;                // the sheet frame the part is made from
    int loop = -1;                // the page loop it repeats from creation on, -1: none
    unsigned char opacity = 255;  // set once every part is added
    // The placeholder image's size where the page relies on it; zero: the
    // generator's default.
    eng::Size placeholder{};

    // A part re-anchored without moving its picture, centred at `position`.
    static constexpr PagePicture anchored(const char* image, eng::Vec2 position, eng::Vec2 anchor) {
        return {image, position, anchor, -1, true};
    }
    // A part that starts unseen (opacity 0).
    static constexpr PagePicture unseen(const char* image, eng::Vec2 position) {
        return {.image = image, .position = position, .opacity = 0};
    }
};

// A touchable object in touch order: its name and hit rectangle.
struct PageObject {
    const char* name;
    eng::Rect touchRect;
};

// Where Prev and Next lead: a page number, the menu or the ending scene.
struct PageLink {
    static constexpr int kMenu = 0;
    static constexpr int kEnding = -1;
    int page = kMenu;
};

struct StoryPageData {
    int number = 0;          // 1..12; the screen name is "SceneRead" and two digits
    const char* track = "";  // background music, looped
    int lines = 4;           // three or four narration lines
    std::array<const char*, 4> texts{};
    std::array<const char*, 4> clips{};
    std::array<float, 4> delays{};  // t1..t4 of the timeline; t4 unused on three-line pages
    std::span<const PageSheet> sheets;
    std::span<const PagePicture> pictures;
    std::span<const PageObject> objects;
    // The preload list of loadEffect / unLoadEffect, in its order.
    std::span<const char* const> effects;
    // Sounds the page plays besides those of the preload list.
    std::span<const char* const> otherSounds;
    PageLink prev;
    PageLink next;
    int firstObject = 0;  // first of the automatic cycle
    // The automatic cycle's order, from its first object, wrapping round;
    // empty: touch order from firstObject, the last object followed by 0.
    std::span<const int> cycle{};
    std::span<const PageLoop> loops{};
    // Parts (by number in the picture table, from 1) mirrored in x at
    // creation, in this order.
    std::span<const int> flips{};
    // Parts (by number, from 1) that keep their picture, in the order they
    // are re-anchored; empty: table order.
    std::span<const int> anchorOrder{};
};
