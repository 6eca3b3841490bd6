/*
 * Builds a skeleton from JSON text, section by section. readSkeletonDataFile loads the text;
 * readSkeletonData parses it and hands the root to a Reader, whose methods stop at the first
 * problem and note the reason through fail. That reason ends up in error_ and the log and the
 * half-filled data is dropped, so a caller gets a complete read or null. Names that link the
 * sections become indices during the read, which fixes its order.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <rapidjson/document.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"

namespace eng {
namespace {

using Value = rapidjson::Value;

// A missing key and a value of the wrong type both give the fallback. FindMember needs a JSON
// object, so callers test IsObject first.
float number(const Value& object, const char* key, float fallback) {
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsNumber() ? it->value.GetFloat() : fallback;
}

std::string text(const Value& object, const char* key) {
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// Unlike number and text, this lets a caller tell a missing key from a wrong type: a section may
// be absent but not malformed.
const Value* member(const Value& object, const char* key) {
    const auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

struct Reader {
    const AttachmentLoader* loader;
    float scale;
    SkeletonData& data;
    std::string error;

    bool fail(const std::string& why) {
        error = why;
        return false;
    }

    bool readBones(const Value& bones) {
        if (!bones.IsArray()) return fail("bones is not an array");
        for (const auto& b : bones.GetArray()) {
            if (!b.IsObject()) return fail("bone is not an object");
            SkeletonData::Bone bone;
            bone.name = text(b, "name");
            if (bone.name.empty()) return fail("bone without a name");
            const std::string parent = text(b, "parent");
            if (!parent.empty()) {
                // Only bones read so far are searched, so a parent listed after its child fails.
                // This keeps a parent's index below its child's.
                bone.parent = data.findBone(parent);
                if (bone.parent < 0) return fail("parent bone not found: " + parent);
            }
            // Lengths and positions are scaled, angles and factors are not: at scale 0.5 a length
            // of 120 becomes 60 and a rotation of 90 stays.
            bone.length = number(b, "length", 0) * scale;
            bone.x = number(b, "x", 0) * scale;
            bone.y = number(b, "y", 0) * scale;
            bone.rotation = number(b, "rotation", 0);
            bone.scaleX = number(b, "scaleX", 1);
            bone.scaleY = number(b, "scaleY", 1);
            data.bones.push_back(bone);
        }
        return true;
    }

    bool readSlots(const Value& slots) {
        if (!slots.IsArray()) return fail("slots is not an array");
        for (const auto& s : slots.GetArray()) {
            if (!s.IsObject()) return fail("slot is not an object");
            SkeletonData::Slot slot;
            slot.name = text(s, "name");
            if (slot.name.empty()) return fail("slot without a name");
            const std::string bone = text(s, "bone");
            // A slot needs a bone: without the key the name is empty, and no bone has an empty
            // name because readBones refuses it.
            slot.bone = data.findBone(bone);
            if (slot.bone < 0) return fail("slot bone not found: " + bone);
            slot.attachment = text(s, "attachment");
            data.slots.push_back(slot);
        }
        return true;
    }

    // {slot: {attachment: {...}}}; attachments of other kinds than regions
    // carry nothing this runtime uses and are passed over.
    bool readSkin(const std::string& name, const Value& slots) {
        if (!slots.IsObject()) return fail("skin " + name + " is not an object");
        SkeletonData::Skin skin;
        skin.name = name;
        for (const auto& s : slots.GetObject()) {
            const int slot = data.findSlot(s.name.GetString());
            if (slot < 0) return fail(std::string("skin slot not found: ") + s.name.GetString());
            if (!s.value.IsObject()) return fail("skin slot is not an object");
            for (const auto& a : s.value.GetObject()) {
                if (!a.value.IsObject()) return fail("attachment is not an object");
                const std::string type = text(a.value, "type");
                if (!type.empty() && type != "region") continue;
                SkeletonData::Attachment att;
                att.slot = slot;
                att.name = a.name.GetString();
                att.path = text(a.value, "path");
                // Without a path, the attachment's own name is looked up in the atlas.
                if (att.path.empty()) att.path = att.name;
                // One unresolved region fails the whole skeleton, so stored attachments have a
                // non-null region. With a null loader, only skeletons without region attachments
                // can be read.
                att.region = loader ? loader->findRegion(att.path) : nullptr;
                if (!att.region) return fail("no region for attachment: " + att.path);
                att.x = number(a.value, "x", 0) * scale;
                att.y = number(a.value, "y", 0) * scale;
                att.width = number(a.value, "width", 0) * scale;
                att.height = number(a.value, "height", 0) * scale;
                att.rotation = number(a.value, "rotation", 0);
                att.scaleX = number(a.value, "scaleX", 1);
                att.scaleY = number(a.value, "scaleY", 1);
                skin.attachments.push_back(att);
            }
        }
        data.skins.push_back(std::move(skin));
        return true;
    }

    // Older files key skins by name; newer ones list {name, attachments}.
    bool readSkins(const Value& skins) {
        if (skins.IsObject()) {
            for (const auto& s : skins.GetObject()) {
                if (!readSkin(s.name.GetString(), s.value)) return false;
            }
            return true;
        }
        if (!skins.IsArray()) return fail("skins is neither an object nor an array");
        for (const auto& s : skins.GetArray()) {
            if (!s.IsObject()) return fail("skin is not an object");
            const Value* attachments = member(s, "attachments");
            // Used when "attachments" is absent: readSkin then walks an empty object and adds a
            // skin with no attachments.
            static const Value kNone(rapidjson::kObjectType);
            if (!readSkin(text(s, "name"), attachments ? *attachments : kNone)) return false;
        }
        return true;
    }

    bool read(const Value& root) {
        if (!root.IsObject()) return fail("root is not an object");
        // Slots look up bones and skins look up slots, so this order must stay. Sections are
        // fetched by key, so their order in the file is free, and an absent one leaves its list
        // empty.
        if (const Value* v = member(root, "bones"); v && !readBones(*v)) return false;
        if (const Value* v = member(root, "slots"); v && !readSlots(*v)) return false;
        if (const Value* v = member(root, "skins"); v && !readSkins(*v)) return false;
        if (const Value* v = member(root, "animations")) {
            if (!v->IsObject()) return fail("animations is not an object");
            // Just the names are kept; the values under them are not looked at.
            for (const auto& a : v->GetObject()) data.animations.emplace_back(a.name.GetString());
        }
        return true;
    }
};

}  // namespace

SkeletonData* SkeletonJson::readSkeletonDataFile(const std::string& path) {
    const std::string json = FileUtils::getInstance().getStringFromFile(path);
    if (json.empty()) {
        error_ = "skeleton file missing or empty: " + path;
        ENG_LOGE("Skeleton", "%s", error_.c_str());
        return nullptr;
    }
    return readSkeletonData(json);
}

SkeletonData* SkeletonJson::readSkeletonData(const std::string& json) {
    // A non-empty error_ marks failure below, so a reason left by an earlier read would make this
    // one fail too.
    error_.clear();
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    auto data = std::make_unique<SkeletonData>();
    Reader reader{loader_, scale_, *data, {}};
    if (doc.HasParseError()) {
        error_ = "skeleton is not valid JSON";
    } else if (!reader.read(doc)) {
        error_ = reader.error;
    }
    if (!error_.empty()) {
        ENG_LOGE("Skeleton", "%s", error_.c_str());
        return nullptr;
    }
    // Names were copied into strings, so the data can outlive doc, but its regions still point
    // into the loader's atlas.
    return data.release();
}

}  // namespace eng
