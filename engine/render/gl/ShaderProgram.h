#pragma once

namespace engine::gl {

// Compiles and links a vertex and fragment shader pair; returns the program, or 0 with the compiler's or
// linker's message logged under the given owner name.
unsigned BuildShaderProgram(const char* owner, const char* vertexSource, const char* fragmentSource);

}  // namespace engine::gl
