#pragma once
#include <string>

#include "frame/SceneCatalogue.h"

// Where a page's links lead, as scenes of the catalogue: the menu
// ("SceneMenu"), the ending scene ("SceneTamat") and each page by number
// ("Scene01".."Scene12"). Tests put stand-ins in.
class StoryLinks {
public:
    using Factory = SceneCatalogue::Factory;
    StoryLinks() = delete;

    static Factory& menu();
    static Factory& ending();
    // Pages 1..12; any other number gets an empty factory of its own.
    static Factory& page(int number);

    // The catalogue name of a link of a page's table (PageLink numbers);
    // empty for a number that is no page.
    static std::string target(int link);
    // Back to the catalogue's factories (tests).
    static void reset();
};
