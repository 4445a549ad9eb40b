/*
 * Owns the OpenGL side of drawing: it builds the shader programs, uploads meshes and textures when
 * their version changes, streams vertices, draws, and counts the cost in RenderStats. Bound names
 * are cached to skip repeated binds, so code that binds directly must keep the cache in step. GPU
 * handles carry the generation they were made in, and SetCurrent starts a new one, which makes
 * older handles stale. Within a frame, BeginFrame resets the bindings, BeginWorld picks the
 * target, EndWorld marks a picture of another size as pending, and PresentWorld scales it onto the
 * window.
 */
#include "engine/render/internal/RenderDevice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/GlApi.h"
#include "engine/render/internal/GpuMesh.h"
#include "engine/render/internal/GpuTexture.h"
#include "engine/render/internal/ShaderSources.h"

namespace engine {

namespace {
RenderDevice* current = nullptr;
// Goes up whenever a device is made current. A handle stamped with another number holds names from
// an earlier context.
unsigned generation = 0;

// GL names are small numbers that a new context hands out again, so deleting a stale one could
// destroy an unrelated object.
bool Live(unsigned owner) {
    return current && owner == generation;
}

// The pixels are white throughout and only alpha varies, so the edge fades out without darkening.
std::shared_ptr<Texture> MakeDot() {
    constexpr int size = 32;
    std::vector<std::uint8_t> rgba(size * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps pixel centres to the range −1 to 1: x = 0 gives −0.96875 and x = 31 gives
            // 0.96875, which keeps the dot symmetric.
            const float dx = (x + 0.5f) / size * 2.f - 1.f, dy = (y + 0.5f) / size * 2.f - 1.f;
            const float fade = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            // Squaring softens the rim: halfway out fade is 0.5 and alpha 0.25 × 255, rounded to
            // 64. The corners lie beyond distance 1 and are clamped to 0.
            rgba[(y * size + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(fade * fade * 255.f));
        }
    }
    auto dot = std::make_shared<Texture>(size, size, std::move(rgba));
    dot->wrap = TextureWrap::Clamp;
    return dot;
}
}  // namespace

GpuTexture::~GpuTexture() {
    // generation here is the handle's own member, which hides the file's counter; Live compares
    // the two.
    if (!name || !Live(generation)) return;
    // GL may give a deleted name to the next texture. If the cache still held it, binding that new
    // texture would be skipped.
    current->Forget(name, 0);
    gl.DeleteTextures(1, &name);
}

GpuMesh::~GpuMesh() {
    if (!vertexArray || !Live(generation)) return;
    current->Forget(0, vertexArray);
    gl.DeleteVertexArrays(1, &vertexArray);
    gl.DeleteBuffers(1, &vertexBuffer);
    gl.DeleteBuffers(1, &indexBuffer);
}

// Returns null when a shader program fails to build, with error passed down to the builds for the
// reason. The GL functions must already work here, and the new device becomes current only through
// SetCurrent.
std::unique_ptr<RenderDevice> RenderDevice::Create(bool es, std::string& error) {
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    if (!device->Build(es ? shaders::kEsPrelude : shaders::kDesktopPrelude, error)) return nullptr;
    return device;
}

RenderDevice::~RenderDevice() {
    // From here Live is false, so meshes and textures destroyed later do not call into this
    // device.
    if (current == this) current = nullptr;
    particleDot_.reset();
    const auto release = [](const VertexStream& stream) {
        if (stream.array) gl.DeleteVertexArrays(1, &stream.array);
        if (stream.buffer) gl.DeleteBuffers(1, &stream.buffer);
    };
    for (const VertexStream& stream : dynamicStreams_)
        release(stream);
    release(overlay_);
    if (emptyArray_) gl.DeleteVertexArrays(1, &emptyArray_);
    ReleaseTarget();
}

RenderDevice* RenderDevice::Current() {
    return current;
}

// Null leaves the counter alone, since Live already fails without a device. A new number makes
// BindTexture and PrepareMesh set up their handles again on next use.
void RenderDevice::SetCurrent(RenderDevice* device) {
    current = device;
    if (device) ++generation;
}

bool RenderDevice::Build(const char* prelude, std::string& error) {
    // Index 0 holds the variant without a texture and index 1 the one with it. Uniform locations
    // belong to a single linked program, so each variant looks up its own.
    for (int textured = 0; textured < 2; ++textured) {
        const char* defines = textured ? shaders::kTextured : "";
        ShaderProgram& lit = lit_[textured];
        ShaderProgram& unlit = unlit_[textured];
        if (!lit.Build("lit", prelude, defines, shaders::kLitVertex, shaders::kLitFragment, error) ||
            !unlit.Build("unlit", prelude, defines, shaders::kUnlitVertex, shaders::kUnlitFragment, error))
            return false;
        // Filled in by position, so the order here must match the order of the struct's members.
        litUniforms_[textured] = {
            lit.Uniform("uModel"),       lit.Uniform("uNormalMatrix"),   lit.Uniform("uViewProjection"),
            lit.Uniform("uUvTransform"), lit.Uniform("uTexture"),        lit.Uniform("uColor"),
            lit.Uniform("uEmission"),    lit.Uniform("uLightDirection"), lit.Uniform("uLightColor"),
            lit.Uniform("uAmbient"),     lit.Uniform("uCameraPosition"), lit.Uniform("uFogColor"),
            lit.Uniform("uFog"),         lit.Uniform("uPointCount"),     lit.Uniform("uPointPosition"),
            lit.Uniform("uPointColor")};
        unlitUniforms_[textured] = {unlit.Uniform("uViewProjection"),
                                    unlit.Uniform("uUvTransform"),
                                    unlit.Uniform("uTexture"),
                                    unlit.Uniform("uColor"),
                                    unlit.Uniform("uCameraPosition"),
                                    unlit.Uniform("uFogColor"),
                                    unlit.Uniform("uFog"),
                                    unlit.Uniform("uDim")};
    }
    if (!sky_.Build("sky", prelude, "", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    for (const bool dimmed : {false, true}) {
        ShaderProgram& present = present_[dimmed];
        if (!present.Build("present", prelude, dimmed ? shaders::kDimmed : "", shaders::kPresentVertex,
                           shaders::kPresentFragment, error))
            return false;
        presentTexture_[dimmed] = present.Uniform("uTexture");
    }
    // Looked up in the dimmed variant alone; PresentWorld sets it only when it uses that one.
    presentDim_ = present_[1].Uniform("uDim");
    skyUniforms_ = {sky_.Uniform("uInverseViewProjection"), sky_.Uniform("uTop"), sky_.Uniform("uHorizon")};

    overlay_ = MakeStream();
    // Serves draws that read no vertex attributes; core-profile GL still demands a bound vertex
    // array for them.
    gl.GenVertexArrays(1, &emptyArray_);
    // MakeStream leaves its array bound, and later attribute or index-buffer calls would be
    // recorded in it.
    gl.BindVertexArray(0);
    particleDot_ = MakeDot();
    return true;
}

// Describes interleaved vertices: 3 floats from float 0, 2 from float 3 and 4 from float 5, so
// DynamicVertex must keep that layout. It binds the new array directly, past boundArray_, which
// the caller has to put right.
RenderDevice::VertexStream RenderDevice::MakeStream() {
    VertexStream stream;
    gl.GenVertexArrays(1, &stream.array);
    gl.GenBuffers(1, &stream.buffer);
    gl.BindVertexArray(stream.array);
    gl.BindBuffer(GL_ARRAY_BUFFER, stream.buffer);
    constexpr GLsizei stride = sizeof(DynamicVertex);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(3 * sizeof(float)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(5 * sizeof(float)));
    return stream;
}

// Starts the dynamic streams over from the first, reusing last frame's buffers. Cache and GL are
// both set to zero so they agree, whatever other code bound in between.
void RenderDevice::BeginFrame() {
    nextDynamic_ = 0;
    boundProgram_ = boundTexture_ = boundArray_ = 0;
    gl.UseProgram(0);
    gl.BindTexture(GL_TEXTURE_2D, 0);
    gl.BindVertexArray(0);
}

void RenderDevice::UseProgram(const ShaderProgram& program) {
    if (boundProgram_ == program.Name()) return;
    boundProgram_ = program.Name();
    ++RenderStats::Counting().stateChanges;
    gl.UseProgram(boundProgram_);
}

void RenderDevice::BindVertexArray(unsigned name) {
    if (boundArray_ == name) return;
    boundArray_ = name;
    ++RenderStats::Counting().stateChanges;
    gl.BindVertexArray(name);
}

// Zero for either argument means there is nothing of that kind to forget. GL itself falls back to
// binding 0 when a bound object is deleted, so the cache then matches it.
void RenderDevice::Forget(unsigned texture, unsigned vertexArray) {
    if (texture && texture == boundTexture_) boundTexture_ = 0;
    if (vertexArray && vertexArray == boundArray_) boundArray_ = 0;
}

void RenderDevice::BindTexture(const Texture* texture) {
    // A null or zero-sized texture is drawn as Texture::White() instead.
    if (!texture || texture->Width() == 0 || texture->Height() == 0) texture = Texture::White().get();
    GpuTexture& gpu = texture->Gpu();
    if (gpu.generation != generation) {
        // Made under a context that is gone: the name died with it.
        gpu.name = 0;
        gpu.generation = generation;
        // Stands for "nothing uploaded yet": it differs from the texture's version, which forces
        // the upload below.
        gpu.version = ~0u;
    }
    if (!gpu.name) gl.GenTextures(1, &gpu.name);
    if (boundTexture_ != gpu.name) {
        boundTexture_ = gpu.name;
        ++RenderStats::Counting().stateChanges;
        gl.BindTexture(GL_TEXTURE_2D, gpu.name);
    }
    // Filter and wrap are applied only along with an upload, so changing them takes effect once
    // the texture's version changes too.
    if (gpu.version != texture->Version()) {
        gpu.version = texture->Version();
        RenderStats& stats = RenderStats::Counting();
        ++stats.uploads;
        stats.uploadBytes += static_cast<long long>(texture->Pixels().size());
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
}

// Brings the GPU copy up to date and returns it, or null when there is nothing to draw. An
// unchanged mesh costs two comparisons. The bounds are worked out in the same pass, so they match
// the uploaded vertices.
const GpuMesh* RenderDevice::PrepareMesh(const Mesh& mesh) {
    GpuMesh& gpu = mesh.Gpu();
    if (gpu.generation != generation) {
        // A blank handle gets new buffers below and has its reported flag cleared, so a mesh with
        // a problem is logged again under the new context.
        gpu = GpuMesh{};
        gpu.generation = generation;
    }
    if (gpu.version != mesh.Version()) {
        // Recorded before the check, so a mesh with a problem is not checked again until it
        // changes; until then indexCount 0 makes the last line return null.
        gpu.version = mesh.Version();
        if (const std::string problem = mesh.Problem(); !problem.empty()) {
            gpu.indexCount = 0;
            if (!gpu.reported) {
                // Stays set for the life of this handle, so later versions with problems add no
                // more messages.
                gpu.reported = true;
                Log::Error(fmt::format("Mesh '{}' cannot be drawn: {}",
                                       mesh.Path().empty() ? std::string("(made in play)") : mesh.Path(),
                                       problem));
            }
            return nullptr;
        }
        if (!gpu.vertexArray) {
            gl.GenVertexArrays(1, &gpu.vertexArray);
            gl.GenBuffers(1, &gpu.vertexBuffer);
            gl.GenBuffers(1, &gpu.indexBuffer);
            BindVertexArray(gpu.vertexArray);
            gl.BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
            // The vertex array records this binding, so it has to be bound first. The index upload
            // below and DrawIndexed rely on that record and do not bind the index buffer
            // themselves.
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
        // Eight floats a vertex: position, normal, uv, in the order the attributes above expect.
        // The scratch buffer is a member, so its memory is reused between meshes.
        meshScratch_.resize(mesh.vertices.size() * 8);
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            // A mesh without normals gets straight-up ones and a mesh without uv gets zeros.
            // Arrays that are not empty must be as long as vertices.
            const Vector3 n = mesh.normals.empty() ? Vector3(0.f, 1.f, 0.f) : mesh.normals[i];
            const Vector2 uv = mesh.uv.empty() ? Vector2(0.f) : mesh.uv[i];
            float* v = &meshScratch_[i * 8];
            v[0] = mesh.vertices[i].x, v[1] = mesh.vertices[i].y, v[2] = mesh.vertices[i].z;
            v[3] = n.x, v[4] = n.y, v[5] = n.z;
            v[6] = uv.x, v[7] = uv.y;
        }
        // An existing mesh has not been bound yet at this point, and the index data would
        // otherwise land in another mesh's buffer.
        BindVertexArray(gpu.vertexArray);
        gl.BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        RenderStats& stats = RenderStats::Counting();
        ++stats.uploads;
        stats.uploadBytes +=
            static_cast<long long>(meshScratch_.size() * sizeof(float) + mesh.triangles.size() * sizeof(int));
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshScratch_.size() * sizeof(float)),
                      meshScratch_.data(), GL_DYNAMIC_DRAW);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(int)),
                      mesh.triangles.data(), GL_DYNAMIC_DRAW);
        gpu.indexCount = static_cast<int>(mesh.triangles.size());
        Vector3 low(0.f), high(0.f);
        // Starts from a real vertex so that the origin does not creep into the bounds: x from 2 to
        // 4 gives centre 3 and extent 1, where starting from 0 would give 2 and 2.
        if (!mesh.vertices.empty()) low = high = mesh.vertices.front();
        for (const Vector3& v : mesh.vertices) {
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        gpu.boundsCenter = (low + high) * 0.5f;
        gpu.boundsExtents = (high - low) * 0.5f;
    }
    return gpu.indexCount == 0 ? nullptr : &gpu;
}

// On false indexCount is left untouched and the previous vertex array stays bound, so the caller
// must skip the draw.
bool RenderDevice::BindMesh(const Mesh& mesh, int& indexCount) {
    const GpuMesh* gpu = PrepareMesh(mesh);
    if (!gpu) return false;
    BindVertexArray(gpu->vertexArray);
    indexCount = gpu->indexCount;
    return true;
}

void RenderDevice::BeginWorld(int width, int height, int windowWidth, int windowHeight) {
    worldWidth_ = width, worldHeight_ = height;
    windowWidth_ = windowWidth, windowHeight_ = windowHeight;
    offscreen_ = width != windowWidth || height != windowHeight;
    // The target is kept from frame to frame and rebuilt only when the size changes; drawing at
    // window size leaves it in place for later.
    if (offscreen_ && (width != targetWidth_ || height != targetHeight_)) {
        ReleaseTarget();
        gl.GenFramebuffers(1, &targetFramebuffer_);
        gl.GenTextures(1, &targetColor_);
        gl.GenRenderbuffers(1, &targetDepth_);
        gl.BindTexture(GL_TEXTURE_2D, targetColor_);
        // Bound directly and not through BindTexture, so the cache is told by hand.
        boundTexture_ = targetColor_;
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.BindRenderbuffer(GL_RENDERBUFFER, targetDepth_);
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        gl.BindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer_);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targetColor_, 0);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targetDepth_);
        targetWidth_ = width, targetHeight_ = height;
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error(fmt::format("The {}×{} world target cannot be drawn into; drawing at full size", width,
                                   height));
            ReleaseTarget();
            // Never tried again at this size: the window's own buffer draws instead.
            targetWidth_ = width, targetHeight_ = height;
        }
    }
    // Also reached on later frames after a failed attempt: the remembered size prevents a rebuild,
    // the framebuffer is still 0, and the world is drawn at window size.
    if (offscreen_ && !targetFramebuffer_) {
        offscreen_ = false;
        worldWidth_ = windowWidth, worldHeight_ = windowHeight;
    }
    ++RenderStats::Counting().stateChanges;
    gl.BindFramebuffer(GL_FRAMEBUFFER, offscreen_ ? targetFramebuffer_ : 0);
    gl.Viewport(0, 0, worldWidth_, worldHeight_);
}

void RenderDevice::EndWorld() {
    if (!offscreen_) return;
    offscreen_ = false;
    // Scaled up once the UI is known: its window-wide dims come along in the same pass.
    presentPending_ = true;
}

void RenderDevice::PresentWorld(float keep, const Vector3& add) {
    if (!presentPending_) return;
    // Clearing the flag makes a second call in the frame do nothing, so ReadPixels can call this
    // without knowing whether the picture was already shown.
    presentPending_ = false;
    // A textured triangle over the window, filtered bilinearly. In software GL it costs what a blit
    // costs (about a tenth of a millisecond of one core per 100 000 pixels): the price of the scale.
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Viewport(0, 0, windowWidth_, windowHeight_);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_BLEND);
    gl.Disable(GL_CULL_FACE);
    // The plain program is used only when keep is exactly 1 and add is zero.
    const bool dimmed = keep != 1.f || add != Vector3(0.f);
    UseProgram(present_[dimmed]);
    gl.Uniform1i(presentTexture_[dimmed], 0);
    if (dimmed) gl.Uniform4f(presentDim_, add.x, add.y, add.z, keep);
    gl.ActiveTexture(GL_TEXTURE0);
    // The world target is a bare GL name and not a Texture, so the check that BindTexture makes is
    // repeated here.
    if (boundTexture_ != targetColor_) {
        boundTexture_ = targetColor_;
        gl.BindTexture(GL_TEXTURE_2D, targetColor_);
    }
    BindVertexArray(emptyArray_);
    RenderStats& stats = RenderStats::Counting();
    ++stats.drawCalls;
    stats.triangles += 2;
    ++stats.stateChanges;
    // Six vertices form two triangles. emptyArray_ supplies no data for them, so the vertex shader
    // has to produce the positions itself.
    gl.DrawArrays(GL_TRIANGLES, 0, 6);
}

// Names at zero are skipped, so it may be called with no target made. Zeroing the size as well
// makes BeginWorld build a new target the next time it needs one.
void RenderDevice::ReleaseTarget() {
    if (targetFramebuffer_) gl.DeleteFramebuffers(1, &targetFramebuffer_);
    if (targetColor_) {
        Forget(targetColor_, 0);
        gl.DeleteTextures(1, &targetColor_);
    }
    if (targetDepth_) gl.DeleteRenderbuffers(1, &targetDepth_);
    targetFramebuffer_ = targetColor_ = targetDepth_ = 0;
    targetWidth_ = targetHeight_ = 0;
}

// Draws from the index buffer recorded in the bound vertex array, so BindMesh must have succeeded
// just before; the null pointer is an offset of 0 into that buffer.
void RenderDevice::DrawIndexed(int indexCount) {
    RenderStats& stats = RenderStats::Counting();
    ++stats.drawCalls;
    stats.triangles += indexCount / 3;
    gl.DrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

// Each call within a frame takes the next stream, so it does not overwrite vertices that an
// earlier draw may still be waiting to read. New streams are made only when a frame needs more
// than any before it.
void RenderDevice::DrawDynamic(const std::vector<DynamicVertex>& vertices) {
    if (vertices.empty()) return;
    if (nextDynamic_ == dynamicStreams_.size()) {
        dynamicStreams_.push_back(MakeStream());
        // MakeStream has just bound this array, so noting it saves the bind below.
        boundArray_ = dynamicStreams_.back().array;
    }
    VertexStream& stream = dynamicStreams_[nextDynamic_++];
    BindVertexArray(stream.array);
    gl.BindBuffer(GL_ARRAY_BUFFER, stream.buffer);
    const size_t bytes = vertices.size() * sizeof(DynamicVertex);
    if (bytes > stream.capacity) {
        // Grows at least twofold, so a slowly rising count seldom reallocates: from 1000 bytes, a
        // need of 1200 gives 2000 and a need of 5000 gives 5000.
        stream.capacity = std::max(bytes, stream.capacity * 2);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.capacity), nullptr, GL_STREAM_DRAW);
    }
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    RenderStats& stats = RenderStats::Counting();
    ++stats.drawCalls;
    stats.triangles += static_cast<long long>(vertices.size() / 3);
    ++stats.uploads;
    stats.uploadBytes += static_cast<long long>(bytes);
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

// Puts the whole overlay in one buffer, from which DrawOverlay then draws ranges, so it must run
// before them in the frame. An empty list leaves the old contents in place.
void RenderDevice::UploadOverlay(const std::vector<DynamicVertex>& vertices) {
    if (vertices.empty()) return;
    BindVertexArray(overlay_.array);
    gl.BindBuffer(GL_ARRAY_BUFFER, overlay_.buffer);
    const size_t bytes = vertices.size() * sizeof(DynamicVertex);
    // New storage each frame: the last frame's draws from the old may still be queued.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices.data(), GL_STREAM_DRAW);
    RenderStats& stats = RenderStats::Counting();
    ++stats.uploads;
    stats.uploadBytes += static_cast<long long>(bytes);
}

// first and count are in vertices, not triangles or bytes, and must lie within the last upload. A
// count of 6 draws two triangles.
void RenderDevice::DrawOverlay(size_t first, size_t count) {
    if (count == 0) return;
    BindVertexArray(overlay_.array);
    RenderStats& stats = RenderStats::Counting();
    ++stats.drawCalls;
    stats.triangles += static_cast<long long>(count / 3);
    gl.DrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

void RenderDevice::DrawFullScreenTriangle() {
    BindVertexArray(emptyArray_);
    RenderStats& stats = RenderStats::Counting();
    ++stats.drawCalls;
    ++stats.triangles;
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
}

void RenderDevice::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) {
    // A scaled world still waiting would be absent from the window's buffer, so it is drawn there
    // before the read.
    PresentWorld();
    rgba.resize(static_cast<size_t>(width) * height * 4);
    // Rows are packed without padding, which the buffer size and the row swaps below assume.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadBuffer(GL_BACK);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL reads from the bottom row up; pictures are stored from the top down.
    const size_t row = static_cast<size_t>(width) * 4;
    // Stops at the middle: with 5 rows it swaps 0 with 4 and 1 with 3, and row 2 stays where it
    // is. Going on to the end would undo the flip.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    // Blending can leave any alpha in the window's buffer, so the picture is made opaque.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
}

}  // namespace engine
