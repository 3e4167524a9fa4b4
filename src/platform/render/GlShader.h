#pragma once

#include <initializer_list>
#include <string>

namespace aisle {

// The small GLSL programs the store and its UI are drawn with, compiled and linked with the
// driver's own words when it refuses one, so a machine that cannot draw says why. Needs the
// window's OpenGL context current.
class GlShader {
public:
    // A compiled shader of one stage (GL_VERTEX_SHADER, GL_FRAGMENT_SHADER), or 0 with the reason
    // in `error`.
    static unsigned int Compile(unsigned int stage, const char* source, std::string& error);
    // The shaders linked into a program, or 0 with the reason. The shaders are detached again,
    // so the caller may delete them, or keep one for the next program.
    static unsigned int Link(std::initializer_list<unsigned int> shaders, std::string& error);
};

}  // namespace aisle
