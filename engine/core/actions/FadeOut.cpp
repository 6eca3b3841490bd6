/*
 * Makes the shared fade to 0; FadeTo does the work.
 */
#include "engine/core/actions/FadeOut.h"

namespace eng {

FadeOut::Ptr FadeOut::create(double duration) { return std::make_shared<FadeOut>(duration); }

}  // namespace eng
