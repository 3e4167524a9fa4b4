/*
 * Turns GLSL source into OpenGL shader and program objects, reporting failure as name 0 plus the
 * driver's log. A failed object is deleted before returning, so the caller owns only what a
 * nonzero result names.
 */
#include "platform/render/GlShader.h"

#include <epoxy/gl.h>

namespace aisle {

unsigned int GlShader::Compile(unsigned int stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    // The null length array makes OpenGL read the source up to its terminating zero.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // Holds 1023 characters and a terminator; OpenGL cuts a longer log to fit.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned int GlShader::Link(std::initializer_list<unsigned int> shaders, std::string& error) {
    const GLuint program = glCreateProgram();
    for (const unsigned int shader : shaders) {
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    for (const unsigned int shader : shaders) {
        // While attached, a shader the caller deletes would live on until the program went.
        glDetachShader(program, shader);
    }
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shaders do not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace aisle
