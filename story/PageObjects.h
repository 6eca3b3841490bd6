#pragma once
// A page declares its objects once, as a list in its header:
//
//   // Page one's objects in touch order: name, sound, touch rectangle (x, y, w, h).
//   #define SCENE01_OBJECTS(X) X(DaunTalas, kTalas, 14, 628, 200, 120) X(Rusa, kRusaMakan, 99, 317, 150, 150)
//   ...
//
// (one X a line, each line continued with a backslash)
//
// and everything that must follow that order comes from it:
// - in the class, KAL_PAGE_MEMBERS(Scene01, SCENE01_OBJECTS): the constructor,
//   scene(), pageData(), and for each object sName(), playAnimName() and
//   bNameFinish() (and the frame's playObject);
// - in the .cpp's unnamed namespace, KAL_PAGE_OBJECTS(Scene01, SCENE01_OBJECTS):
//   the object enum (kDaunTalas, kRusa, ..., kObjectCount) and the object table
//   kObjects for the page's StoryPageData;
// - after the page's StoryPageData, KAL_PAGE_DEFINE(Scene01, SCENE01_OBJECTS, kPage):
//   the constructor, scene(), pageData(), playObject, every sound member
//   (plays the object's sound once) and every finish member (objectFinished).
// The sound is a name the .cpp defines before KAL_PAGE_DEFINE. Only the
// animation members, playAnimName(), are written by hand.
#include "engine/core/Scene.h"
#include "story/StoryPageData.h"

#define KAL_PAGE_DECLARE_OBJECT_(name, sound, x, y, w, h) \
    void s##name();                                       \
    void playAnim##name();                                \
    void b##name##Finish();

#define KAL_PAGE_MEMBERS(Page, LIST)        \
    Page();                                 \
    static eng::Scene::Ptr scene();         \
    static const StoryPageData& pageData(); \
    LIST(KAL_PAGE_DECLARE_OBJECT_)          \
                                            \
protected:                                  \
    void playObject(int index) override;    \
                                            \
public:

#define KAL_PAGE_OBJECT_ENUM_(name, sound, x, y, w, h) k##name,
#define KAL_PAGE_OBJECT_ROW_(name, sound, x, y, w, h) PageObject{#name, {x, y, w, h}},
#define KAL_PAGE_OBJECT_ANIMATION_(name, sound, x, y, w, h) &PageClass_::playAnim##name,
#define KAL_PAGE_OBJECT_DEFINE_(name, sound, x, y, w, h) \
    void PageClass_::s##name() { playSound(sound); }     \
    void PageClass_::b##name##Finish() { objectFinished(k##name); }

#define KAL_PAGE_OBJECTS(Page, LIST)                                \
    namespace {                                                     \
    using PageClass_ = Page;                                        \
    enum Object { LIST(KAL_PAGE_OBJECT_ENUM_) kObjectCount };       \
    constexpr PageObject kObjects[] = {LIST(KAL_PAGE_OBJECT_ROW_)}; \
    }

#define KAL_PAGE_DEFINE(Page, LIST, data)                                                          \
    Page::Page() : StoryPage(data) {}                                                              \
    eng::Scene::Ptr Page::scene() { return makeScene<Page>(); }                                    \
    const StoryPageData& Page::pageData() { return data; }                                         \
    void Page::playObject(int index) {                                                             \
        static constexpr void (Page::*const kAnimations[])() = {LIST(KAL_PAGE_OBJECT_ANIMATION_)}; \
        runMember(this, kAnimations, index);                                                       \
    }                                                                                              \
    LIST(KAL_PAGE_OBJECT_DEFINE_)
