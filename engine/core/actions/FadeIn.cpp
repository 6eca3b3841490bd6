/*
 * Makes the shared fade to 255; FadeTo does the work.
 */
#include "engine/core/actions/FadeIn.h"

namespace eng {

FadeIn::Ptr FadeIn::create(double duration) { return std::make_shared<FadeIn>(duration); }

}  // namespace eng
