#pragma once
// Internal to the renderer: one linked GL program and the locations of its uniforms.
#include <string>
#include <string_view>

namespace engine {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Compiles `prelude`, then `defines`, then each source, and links; false with `error` set on failure.
    bool Build(std::string_view name, const char* prelude, const char* defines, const char* vertexSource,
               const char* fragmentSource, std::string& error);
    unsigned Name() const { return program_; }
    // -1 when the program has no such active uniform.
    int Uniform(const char* name) const;

  private:
    unsigned program_ = 0;
};

}  // namespace engine
