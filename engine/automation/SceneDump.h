#pragma once
#include <string>

namespace eng {

class Node;

// The node tree as JSON: for every node its class, tag, z, order of arrival,
// position, anchor, content size, scale, rotation, opacity, colour,
// visibility, and where they apply mirroring, texture, frame rectangle,
// label text, a progress bar's percentage, an emitter's count, live
// particles and texture, and a web view's address, state and fit, then its
// children in draw order. A transition also
// shows its kind, progress and both scenes.
class SceneDump {
public:
    static std::string toJson(const Node* root, double time);
    // The running scene at the engine clock's time; false when the file cannot be written.
    static bool writeRunningScene(const std::string& path);
};

}  // namespace eng
