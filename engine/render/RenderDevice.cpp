#include "engine/render/internal/RenderDevice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/GlApi.h"
#include "engine/render/internal/GpuMesh.h"
#include "engine/render/internal/GpuTexture.h"
#include "engine/render/internal/ShaderSources.h"

namespace engine {

namespace {
RenderDevice* current = nullptr;
unsigned generation = 0;

bool Live(unsigned owner) {
    return current && owner == generation;
}

std::shared_ptr<Texture> MakeDot() {
    constexpr int size = 32;
    std::vector<std::uint8_t> rgba(size * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2.f - 1.f, dy = (y + 0.5f) / size * 2.f - 1.f;
            const float fade = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            rgba[(y * size + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(fade * fade * 255.f));
        }
    }
    auto dot = std::make_shared<Texture>(size, size, std::move(rgba));
    dot->wrap = TextureWrap::Clamp;
    return dot;
}
}  // namespace

GpuTexture::~GpuTexture() {
    if (name && Live(generation)) gl.DeleteTextures(1, &name);
}

GpuMesh::~GpuMesh() {
    if (!vertexArray || !Live(generation)) return;
    gl.DeleteVertexArrays(1, &vertexArray);
    gl.DeleteBuffers(1, &vertexBuffer);
    gl.DeleteBuffers(1, &indexBuffer);
}

std::unique_ptr<RenderDevice> RenderDevice::Create(std::string& error) {
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    if (!device->Build(error)) return nullptr;
    return device;
}

RenderDevice::~RenderDevice() {
    if (current == this) current = nullptr;
    particleDot_.reset();
    if (dynamicArray_) gl.DeleteVertexArrays(1, &dynamicArray_);
    if (dynamicBuffer_) gl.DeleteBuffers(1, &dynamicBuffer_);
    if (emptyArray_) gl.DeleteVertexArrays(1, &emptyArray_);
}

RenderDevice* RenderDevice::Current() {
    return current;
}

void RenderDevice::SetCurrent(RenderDevice* device) {
    current = device;
    if (device) ++generation;
}

bool RenderDevice::Build(std::string& error) {
    if (!lit_.Build("lit", shaders::kLitVertex, shaders::kLitFragment, error) ||
        !unlit_.Build("unlit", shaders::kUnlitVertex, shaders::kUnlitFragment, error) ||
        !sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error))
        return false;
    litUniforms_ = {
        lit_.Uniform("uModel"),       lit_.Uniform("uNormalMatrix"),   lit_.Uniform("uViewProjection"),
        lit_.Uniform("uUvTransform"), lit_.Uniform("uTexture"),        lit_.Uniform("uColor"),
        lit_.Uniform("uEmission"),    lit_.Uniform("uLightDirection"), lit_.Uniform("uLightColor"),
        lit_.Uniform("uAmbient"),     lit_.Uniform("uCameraPosition"), lit_.Uniform("uFogColor"),
        lit_.Uniform("uFog")};
    unlitUniforms_ = {unlit_.Uniform("uViewProjection"),
                      unlit_.Uniform("uUvTransform"),
                      unlit_.Uniform("uTexture"),
                      unlit_.Uniform("uColor"),
                      unlit_.Uniform("uCameraPosition"),
                      unlit_.Uniform("uFogColor"),
                      unlit_.Uniform("uFog")};
    skyUniforms_ = {sky_.Uniform("uInverseViewProjection"), sky_.Uniform("uTop"), sky_.Uniform("uHorizon")};

    gl.GenVertexArrays(1, &dynamicArray_);
    gl.GenBuffers(1, &dynamicBuffer_);
    gl.BindVertexArray(dynamicArray_);
    gl.BindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
    constexpr GLsizei stride = sizeof(DynamicVertex);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(3 * sizeof(float)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(5 * sizeof(float)));
    gl.GenVertexArrays(1, &emptyArray_);
    gl.BindVertexArray(0);
    particleDot_ = MakeDot();
    return true;
}

unsigned RenderDevice::TextureName(const Texture* texture) {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) texture = Texture::White().get();
    GpuTexture& gpu = texture->Gpu();
    if (gpu.generation != generation) {
        // Made under a context that is gone: the name died with it.
        gpu.name = 0;
        gpu.generation = generation;
        gpu.version = ~0u;
    }
    if (!gpu.name) gl.GenTextures(1, &gpu.name);
    gl.BindTexture(GL_TEXTURE_2D, gpu.name);
    if (gpu.version != texture->Version()) {
        gpu.version = texture->Version();
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA,
                      GL_UNSIGNED_BYTE, texture->Pixels().data());
        const bool point = texture->filter == TextureFilter::Point;
        gl.GenerateMipmap(GL_TEXTURE_2D);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        const GLint wrap = texture->wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return gpu.name;
}

bool RenderDevice::BindMesh(const Mesh& mesh, int& indexCount) {
    GpuMesh& gpu = mesh.Gpu();
    if (gpu.generation != generation) {
        gpu = GpuMesh{};
        gpu.generation = generation;
    }
    if (gpu.version != mesh.Version()) {
        gpu.version = mesh.Version();
        if (const std::string problem = mesh.Problem(); !problem.empty()) {
            gpu.indexCount = 0;
            if (!gpu.reported) {
                gpu.reported = true;
                Log::Error(fmt::format("Mesh '{}' cannot be drawn: {}",
                                       mesh.Path().empty() ? std::string("(made in play)") : mesh.Path(),
                                       problem));
            }
            return false;
        }
        if (!gpu.vertexArray) {
            gl.GenVertexArrays(1, &gpu.vertexArray);
            gl.GenBuffers(1, &gpu.vertexBuffer);
            gl.GenBuffers(1, &gpu.indexBuffer);
            gl.BindVertexArray(gpu.vertexArray);
            gl.BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
            gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
            constexpr GLsizei stride = 8 * sizeof(float);
            gl.EnableVertexAttribArray(0);
            gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
            gl.EnableVertexAttribArray(1);
            gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                   reinterpret_cast<const void*>(3 * sizeof(float)));
            gl.EnableVertexAttribArray(2);
            gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                                   reinterpret_cast<const void*>(6 * sizeof(float)));
        }
        meshScratch_.resize(mesh.vertices.size() * 8);
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const Vector3 n = mesh.normals.empty() ? Vector3(0.f, 1.f, 0.f) : mesh.normals[i];
            const Vector2 uv = mesh.uv.empty() ? Vector2(0.f) : mesh.uv[i];
            float* v = &meshScratch_[i * 8];
            v[0] = mesh.vertices[i].x, v[1] = mesh.vertices[i].y, v[2] = mesh.vertices[i].z;
            v[3] = n.x, v[4] = n.y, v[5] = n.z;
            v[6] = uv.x, v[7] = uv.y;
        }
        gl.BindVertexArray(gpu.vertexArray);
        gl.BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshScratch_.size() * sizeof(float)),
                      meshScratch_.data(), GL_DYNAMIC_DRAW);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(int)),
                      mesh.triangles.data(), GL_DYNAMIC_DRAW);
        gpu.indexCount = static_cast<int>(mesh.triangles.size());
    }
    if (gpu.indexCount == 0) return false;
    gl.BindVertexArray(gpu.vertexArray);
    indexCount = gpu.indexCount;
    return true;
}

void RenderDevice::DrawDynamic(const std::vector<DynamicVertex>& vertices) {
    if (vertices.empty()) return;
    gl.BindVertexArray(dynamicArray_);
    gl.BindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
    const size_t bytes = vertices.size() * sizeof(DynamicVertex);
    if (bytes > dynamicCapacity_) {
        dynamicCapacity_ = std::max(bytes, dynamicCapacity_ * 2);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamicCapacity_), nullptr, GL_STREAM_DRAW);
    }
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void RenderDevice::DrawFullScreenTriangle() {
    gl.BindVertexArray(emptyArray_);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
}

void RenderDevice::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<size_t>(width) * height * 4);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadBuffer(GL_BACK);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL reads from the bottom row up; pictures are stored from the top down.
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
}

}  // namespace engine
