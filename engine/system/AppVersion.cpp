/*
 * Returns the KAL_VERSION_TEXT macro from kal_version.h as a string.
 */
#include "engine/system/AppVersion.h"

#include "kal_version.h"

namespace eng {

std::string AppVersion::text() { return KAL_VERSION_TEXT; }

}  // namespace eng
