#pragma once

#include <map>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "backends/sdl/Matrices.h"

namespace wm {

// One linked GLSL ES 3.00 program with its uniform locations looked up once by name.
class ShaderProgram {
public:
    // Compiles and links; throws std::runtime_error with the driver's log on failure
    // (a fault of the game's own shader text).
    ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    [[nodiscard]] GLint location(const char* uniform);

    void set(const char* uniform, float v) { glUniform1f(location(uniform), v); }
    void set(const char* uniform, int v) { glUniform1i(location(uniform), v); }
    void set(const char* uniform, Vec2 v) { glUniform2f(location(uniform), v.x, v.y); }
    void set(const char* uniform, Vec3 v) { glUniform3f(location(uniform), v.x, v.y, v.z); }
    void set(const char* uniform, float x, float y, float z, float w) { glUniform4f(location(uniform), x, y, z, w); }
    void set(const char* uniform, Color c) { glUniform4f(location(uniform), c.r, c.g, c.b, c.a); }
    void set(const char* uniform, const Mat4& m) {
        glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(m));
    }

private:
    GLuint program_ = 0;
    std::map<std::string, GLint, std::less<>> locations_;
};

} // namespace wm
