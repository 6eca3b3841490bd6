/*
 * Builds an action from a sound name and two flags, and hands all three to the global playEffect
 * function on execution. Copies and reversals go back through create, so each is an independent
 * object.
 */
#include "services/PlayEffect.h"

#include "services/OrviAudio.h"

PlayEffect::Ptr PlayEffect::create(const std::string& name, bool loop, bool raw) {
    // The constructor is private, so std::make_shared could not call it.
    Ptr action(new PlayEffect());
    action->initData(name, loop, raw);
    return action;
}

bool PlayEffect::initData(const std::string& name, bool loop, bool raw) {
    name_ = name;
    loop_ = loop;
    raw_ = raw;
    return true;
}

PlayEffect::Ptr PlayEffect::clone() const { return create(name_, loop_, raw_); }

PlayEffect::Ptr PlayEffect::reverse() const { return create(name_, loop_, raw_); }

void PlayEffect::execute() {
    // The id is not kept: only stopping all effects stops this sound.
    ::playEffect(name_, loop_, raw_);
}
