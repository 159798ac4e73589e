/*
 * Gets a linked GL program either from a cached binary or by compiling its sources. The
 * constructor tries the cache first and, after a compile, offers the new binary to it; both steps
 * use the same joined source text, so their keys agree. Compile and link errors throw with the
 * driver's log, while a missing or refused binary only leads to compiling. Uniform locations are
 * looked up on demand and remembered.
 */
#include "backends/sdl/ShaderProgram.h"

#include "backends/sdl/ProgramCache.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace wm {

namespace {
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing null. At least one zeroed character is kept, so an
    // absent log reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

void clearErrors() {
    while (glGetError() != GL_NO_ERROR) continue;
}

GLuint compile(GLenum kind, std::string_view source, std::string_view name) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed explicitly because a `string_view` need not end in a null.
    auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + std::string(name) + "' does not compile: " + log);
    }
    return shader;
}
} // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                             const ProgramCache* cache) {
    std::string sources;
    if (cache) {
        // The zero byte marks where the vertex text ends, so "ab" with "c" and "a" with "bc" give
        // different keys.
        sources.append(vertexSource).append(1, '\0').append(fragmentSource);
        if (loadBinary(name, sources, *cache)) return;
    }
    compileAndLink(name, vertexSource, fragmentSource, cache != nullptr);
    if (cache) keepBinary(name, sources, *cache);
}

bool ShaderProgram::loadBinary(std::string_view name, const std::string& sources, const ProgramCache& cache) {
    std::optional<ProgramCache::Binary> binary = cache.load(name, sources);
    if (!binary) return false;
    program_ = glCreateProgram();
    glProgramBinary(program_, binary->format, binary->bytes.data(), static_cast<GLsizei>(binary->bytes.size()));
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    clearErrors(); // a refused binary may leave one behind
    if (ok) {
        fromCache_ = true;
        return true;
    }
    // The driver refused it (an update, another GPU): compile, and store a fresh one.
    glDeleteProgram(program_);
    program_ = 0;
    cache.forget(name);
    return false;
}

void ShaderProgram::compileAndLink(std::string_view name, std::string_view vertexSource,
                                   std::string_view fragmentSource, bool retrievable) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // The hint takes effect at the next link, so it must be set before `glLinkProgram`.
    if (retrievable) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program_);
    // Shaders that are still attached are only marked for deletion here; they go when the program
    // does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = infoLog(program_, true);
        // The exception leaves the constructor, so the destructor will not run and the program has
        // to be deleted here, after its log is read.
        glDeleteProgram(program_);
        throw std::runtime_error("shader '" + std::string(name) + "' does not link: " + log);
    }
}

void ShaderProgram::keepBinary(std::string_view name, const std::string& sources, const ProgramCache& cache) const {
    GLint length = 0;
    glGetProgramiv(program_, GL_PROGRAM_BINARY_LENGTH, &length);
    // A driver may have no binary to give; the program still works and is simply not cached.
    if (length <= 0) return;
    ProgramCache::Binary binary{0, std::vector<std::uint8_t>(static_cast<std::size_t>(length))};
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program_, length, &written, &format, binary.bytes.data());
    if (written <= 0) return;
    // The driver may write fewer bytes than it announced; the unused tail must not be stored as
    // part of the binary.
    binary.bytes.resize(static_cast<std::size_t>(written));
    binary.format = format;
    cache.store(name, sources, binary);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

GLint ShaderProgram::location(const char* uniform) {
    auto it = locations_.find(std::string_view(uniform));
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(program_, uniform);
    // A name the program lacks gives -1, which is remembered too, so the driver is asked once per
    // name.
    locations_.emplace(uniform, loc);
    return loc;
}

} // namespace wm
