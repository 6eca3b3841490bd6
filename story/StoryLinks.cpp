#include "story/StoryLinks.h"

#include <array>

#include "story/Scene01.h"
#include "story/Scene02.h"
#include "story/Scene03.h"
#include "story/Scene04.h"
#include "story/Scene05.h"
#include "story/Scene06.h"
#include "story/Scene10.h"
#include "story/Scene11.h"
#include "story/Scene12.h"
#include "story/StoryPageData.h"

namespace {

struct Links {
    StoryLinks::Factory menu;
    StoryLinks::Factory ending;
    std::array<StoryLinks::Factory, 13> pages;
    StoryLinks::Factory none;
};

void fill(Links& links) {
    links = {};
    links.pages[1] = &Scene01::scene;
    links.pages[2] = &Scene02::scene;
    links.pages[3] = &Scene03::scene;
    links.pages[4] = &Scene04::scene;
    links.pages[5] = &Scene05::scene;
    links.pages[6] = &Scene06::scene;
    links.pages[10] = &Scene10::scene;
    links.pages[11] = &Scene11::scene;
    links.pages[12] = &Scene12::scene;
}

Links& links() {
    static Links l = [] {
        Links made;
        fill(made);
        return made;
    }();
    return l;
}

}  // namespace

StoryLinks::Factory& StoryLinks::menu() { return links().menu; }
StoryLinks::Factory& StoryLinks::ending() { return links().ending; }

StoryLinks::Factory& StoryLinks::page(int number) {
    auto& l = links();
    if (number < 1 || number > 12) {
        l.none = {};
        return l.none;
    }
    return l.pages[static_cast<std::size_t>(number)];
}

eng::Scene::Ptr StoryLinks::open(int link) {
    const Factory& f = link == PageLink::kMenu ? menu() : link == PageLink::kEnding ? ending() : page(link);
    return f ? f() : nullptr;
}

void StoryLinks::reset() { fill(links()); }
