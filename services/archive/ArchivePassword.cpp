/*
 * Joins the built-in piece and the given tail with nothing between them, after a compile-time
 * length check.
 */
#include "services/archive/ArchivePassword.h"

#include "kal_archive_secret.h"

// sizeof counts the literal's terminator, hence the extra one.
static_assert(sizeof(KAL_ARCHIVE_PASSWORD_PIECE) == ArchivePassword::kPieceLength + 1,
              "KAL_ARCHIVE_PASSWORD_PIECE must be 16 characters");

std::string ArchivePassword::make(const std::string& tail) {
    return std::string(KAL_ARCHIVE_PASSWORD_PIECE) + tail;
}
