#pragma once
#include <memory>
#include <string>

#include "engine/core/Action.h"

// An instant action that plays a sound effect when a sequence reaches it.
class PlayEffect : public eng::InstantAction {
public:
    using Ptr = std::shared_ptr<PlayEffect>;

    static Ptr create(const std::string& name, bool loop = false, bool raw = false);
    bool initData(const std::string& name, bool loop, bool raw);

    // Both are a fresh action with the same sound.
    Ptr clone() const;
    Ptr reverse() const;

    void execute() override;

    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }
    bool raw() const { return raw_; }

private:
    PlayEffect() = default;

    std::string name_;
    bool loop_ = false;
    bool raw_ = false;
};
