// Writes the placeholder resource tree: make_placeholders [folder], by
// default "Resources" in the working directory.
#include <cstdio>

#include "tools/PlaceholderTree.h"

int main(int argc, char** argv) {
    const char* root = argc > 1 ? argv[1] : "Resources";
    const auto result = PlaceholderTree(root).write();
    std::printf("%s: %d written, %d kept, %d failed\n", root, result.written, result.kept, result.failed);
    return result.failed == 0 ? 0 : 1;
}
