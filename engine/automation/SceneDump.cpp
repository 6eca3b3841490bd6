/*
 * Turns a node tree into indented JSON and can write the running scene's to a file.
 * writeRunningScene() fetches the scene and the engine time, toJson() builds the outer object
 * around them, and node() calls itself for each child and for a transition's two scenes. The
 * helpers all append to one Writer, so the order of calls is the order of the fields, and each
 * opened object or array must be closed before its caller goes on.
 */
#include "engine/automation/SceneDump.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/automation/EventTrace.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Sprite.h"
#include "engine/core/Transition.h"
#include "engine/core/WebView.h"
#include "engine/media/Label.h"

namespace eng {
namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Floats in their shortest form (0.1, not 0.10000000149011612); JSON has no NaN.
void number(Writer& w, double value) {
    // NaN and both infinities become null, so a key already written still gets a value and the
    // JSON stays valid.
    if (!std::isfinite(value)) {
        w.Null();
        return;
    }
    char buf[32];
    // Seven significant digits hide the noise of a float widened to double: 0.1f arrives as
    // 0.10000000149 and prints as 0.1. Large values may take an exponent, 12345678 giving
    // 1.234568e+07, which JSON allows. RawValue keeps the text unquoted.
    const int n = std::snprintf(buf, sizeof buf, "%.7g", value);
    w.RawValue(buf, static_cast<std::size_t>(n), rapidjson::kNumberType);
}

void numbers(Writer& w, const char* key, std::initializer_list<double> values) {
    w.Key(key);
    w.StartArray();
    for (double v : values) number(w, v);
    w.EndArray();
}

void text(Writer& w, const char* key, const std::string& value) {
    w.Key(key);
    w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

void texture(Writer& w, const TexturePtr& t) {
    w.Key("texture");
    if (!t) {
        w.Null();
        return;
    }
    // The sound trace passes its paths through the same function, so dumps and traces name
    // resources alike.
    const std::string name = EventTrace::resourceName(t->key());
    w.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
}

// Writes n and everything below it, recursing as deep as the tree. The type checks are separate
// ifs, not a chain, so a node that matches two of them gets the fields of both.
void node(Writer& w, const Node& n) {
    w.StartObject();
    text(w, "class", n.typeName());
    w.Key("tag");
    w.Int(n.getTag());
    w.Key("z");
    w.Int(n.getLocalZOrder());
    w.Key("order");
    w.Uint64(n.getOrderOfArrival());
    numbers(w, "position", {n.getPosition().x, n.getPosition().y});
    numbers(w, "anchor", {n.getAnchorPoint().x, n.getAnchorPoint().y});
    numbers(w, "size", {n.getContentSize().width, n.getContentSize().height});
    numbers(w, "scale", {n.getScaleX(), n.getScaleY()});
    w.Key("rotation");
    number(w, n.getRotation());
    w.Key("opacity");
    w.Uint(n.getOpacity());
    const Color3B c = n.getColor();
    // Integer channels need the casts: a braced list of doubles refuses a narrowing conversion
    // from a non-constant integer.
    numbers(w, "color", {static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b)});
    w.Key("visible");
    w.Bool(n.isVisible());
    if (const auto* s = dynamic_cast<const Sprite*>(&n)) {
        w.Key("flippedX");
        w.Bool(s->isFlippedX());
        w.Key("flippedY");
        w.Bool(s->isFlippedY());
        texture(w, s->getTexture());
        // The key is left out when the name is empty, so a reader must treat it as optional.
        if (!s->getFrameName().empty()) text(w, "frame", s->getFrameName());
        const Rect r = s->getTextureRect();
        numbers(w, "rect", {r.x, r.y, r.w, r.h});
    }
    if (const auto* l = dynamic_cast<const Label*>(&n)) text(w, "text", l->getString());
    if (const auto* bar = dynamic_cast<const ProgressTimer*>(&n)) {
        w.Key("percentage");
        number(w, bar->getPercentage());
    }
    if (const auto* e = dynamic_cast<const ParticleSystem*>(&n)) {
        w.Key("totalParticles");
        w.Int(e->getTotalParticles());
        w.Key("particles");
        w.Int(e->getParticleCount());
        texture(w, e->getTexture());
    }
    if (const auto* v = dynamic_cast<const WebView*>(&n)) {
        text(w, "url", v->getURL());
        text(w, "state", WebView::toString(v->getState()));
        w.Key("scalesPageToFit");
        w.Bool(v->getScalesPageToFit());
    }
    if (const auto* t = dynamic_cast<const Transition*>(&n)) {
        text(w, "transition", toString(t->kind()));
        w.Key("progress");
        number(w, t->progress());
        // Both keys are written even when a scene is absent; its value is then null.
        for (const auto& [key, side] :
             {std::pair{"in", t->inScene().get()}, std::pair{"out", t->outScene().get()}}) {
            w.Key(key);
            if (side)
                node(w, *side);
            else
                w.Null();
        }
    }
    w.Key("children");
    w.StartArray();
    for (const auto& child : n.sortedChildren()) node(w, *child);
    w.EndArray();
    w.EndObject();
}

}  // namespace

std::string SceneDump::toJson(const Node* root, double time) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.SetIndent(' ', 2);
    w.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    w.StartObject();
    w.Key("time");
    char t[32];
    // Three fixed decimals here, unlike number(): 2 seconds reads 2.000, not 2.
    const int n = std::snprintf(t, sizeof t, "%.3f", time);
    w.RawValue(t, static_cast<std::size_t>(n), rapidjson::kNumberType);
    w.Key("scene");
    if (root)
        node(w, *root);
    else
        w.Null();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool SceneDump::writeRunningScene(const std::string& path) {
    const auto scene = Director::getInstance().getRunningScene();
    // The text is complete before the file is opened, since "wb" empties an existing file at once.
    const std::string json = toJson(scene.get(), Clock::getInstance().now());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(json.data(), 1, json.size(), file) == json.size();
    // fflush stands first so that it runs even after a short write; an earlier failure still keeps
    // the result false.
    written = std::fflush(file) == 0 && written && !std::ferror(file);
    // A full disk may show only in the close.
    written = std::fclose(file) == 0 && written;
    // Half a dump is no dump.
    std::error_code ec;
    // symlink_status looks at the path itself, so a link, device or pipe stays and only a regular
    // file is removed. The error_code overloads report failure without throwing.
    if (!written && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) {
        std::filesystem::remove(path, ec);
    }
    return written;
}

}  // namespace eng
