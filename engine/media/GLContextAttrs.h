#pragma once

namespace eng {

// Bits the GL surface asks for, in the order the application hands them over.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

}  // namespace eng
