#pragma once
#include <string>

// The password of the packaged resource archive: the program's built-in
// piece (a build setting) followed by the content of a data file. Never log
// what comes out of here.
class ArchivePassword {
public:
    static constexpr std::size_t kPieceLength = 16;
    static std::string make(const std::string& tail);
};
