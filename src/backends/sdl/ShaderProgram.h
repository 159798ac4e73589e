#pragma once

#include <map>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "backends/sdl/Matrices.h"

namespace wm {

class ProgramCache;

// One linked GLSL ES 3.00 program with its uniform locations looked up once by name.
class ShaderProgram {
public:
    // Compiles and links; throws std::runtime_error with the driver's log on failure
    // (a fault of the game's own shader text). With a cache, the driver's binary stored
    // by an earlier start is taken instead when the driver accepts it, and a freshly
    // linked program is stored for the next start.
    ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                  const ProgramCache* cache = nullptr);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    // Whether the program came from the cache rather than from compiling.
    [[nodiscard]] bool fromCache() const { return fromCache_; }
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
    [[nodiscard]] bool loadBinary(std::string_view name, const std::string& sources, const ProgramCache& cache);
    void compileAndLink(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                        bool retrievable);
    void keepBinary(std::string_view name, const std::string& sources, const ProgramCache& cache) const;

    GLuint program_ = 0;
    bool fromCache_ = false;
    std::map<std::string, GLint, std::less<>> locations_;
};

} // namespace wm
