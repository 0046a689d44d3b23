/*
 * Turns a vertex and a fragment source into a linked OpenGL program. Each stage is compiled on its
 * own, then both are linked; a failure is logged with the driver's text, cut to 2047 characters,
 * and comes back as 0, which OpenGL never uses as a real shader or program name.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {
unsigned CompileShader(const char* owner, GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::Error(std::string(owner) + ": shader does not compile: " + text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

unsigned BuildShaderProgram(const char* owner, const char* vertexSource, const char* fragmentSource) {
    const unsigned vertex = CompileShader(owner, GL_VERTEX_SHADER, vertexSource);
    const unsigned fragment = CompileShader(owner, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both; the stage
    // that did compile is freed here.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return 0;
    }
    const unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion, so it lives exactly as long as the program
    // does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char text[2048] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        Log::Error(std::string(owner) + ": shader program does not link: " + text);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine::gl
