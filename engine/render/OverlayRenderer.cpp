#include "engine/render/internal/OverlayRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/internal/GlApi.h"
#include "engine/render/internal/QuadBuilder.h"
#include "engine/render/internal/RenderDevice.h"
#include "engine/render/internal/TextTextureCache.h"

namespace engine {

void OverlayRenderer::Draw(RenderDevice& device, const UiDrawList& list) {
    if (!list.Items().empty()) {
        const float width = static_cast<float>(Screen::Width()),
                    height = static_cast<float>(Screen::Height());
        gl.Viewport(0, 0, Screen::Width(), Screen::Height());
        gl.Disable(GL_DEPTH_TEST);
        gl.Disable(GL_CULL_FACE);
        gl.Enable(GL_BLEND);
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const Matrix4 pixels = glm::ortho(0.f, width, 0.f, height, -1.f, 1.f);
        for (const bool textured : {false, true}) {
            device.UseProgram(device.Unlit(textured));
            const RenderDevice::UnlitUniforms& u = device.UnlitLocations(textured);
            gl.UniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(pixels));
            gl.Uniform4f(u.uvTransform, 1.f, 1.f, 0.f, 0.f);
            gl.Uniform4f(u.color, 1.f, 1.f, 1.f, 1.f);
            gl.Uniform3f(u.fog, 0.f, 1.f, 0.f);
            gl.Uniform1i(u.texture, 0);
        }
        gl.ActiveTexture(GL_TEXTURE0);
        vertices_.clear();
        texture_ = nullptr;
        clip_ = nullptr;
        gl.Disable(GL_SCISSOR_TEST);

        for (const UiDrawItem& item : list.Items()) {
            const ScreenRect* clip = list.ClipOf(item);
            if (item.kind == UiDrawItem::Kind::Quad) {
                // Invisible panels (touch areas) cost a software rasteriser their whole area.
                if (item.corners[0].color.a <= 0.f && item.corners[1].color.a <= 0.f &&
                    item.corners[2].color.a <= 0.f && item.corners[3].color.a <= 0.f)
                    continue;
                SetBatch(device, item.texture, clip);
                Vector3 p[4];
                Vector2 uv[4];
                for (int i = 0; i < 4; ++i) {
                    p[i] = Vector3(item.corners[i].position, 0.f);
                    uv[i] = item.corners[i].uv;
                }
                AppendQuad(vertices_, p, uv, item.corners[0].color, item.corners[1].color,
                           item.corners[2].color, item.corners[3].color);
                continue;
            }
            Vector2 size;
            const Texture* texture = TextTextureCache::Get().Find(
                list.TextOf(item), item.fontSize, item.style, item.wrap ? item.rect.width : 0.f,
                HorizontalOf(item.alignment), size);
            if (!texture) continue;
            SetBatch(device, texture, clip);
            const int horizontal = HorizontalOf(item.alignment), vertical = VerticalOf(item.alignment);
            const ScreenRect& r = item.rect;
            // Whole pixels keep the glyphs as sharp as they were drawn.
            const float x = std::round(horizontal < 0   ? r.x
                                       : horizontal > 0 ? r.x + r.width - size.x
                                                        : r.x + (r.width - size.x) * 0.5f);
            const float y = std::round(vertical > 0   ? r.y + r.height - size.y
                                       : vertical < 0 ? r.y
                                                      : r.y + (r.height - size.y) * 0.5f);
            const Vector3 p[4] = {
                {x, y, 0.f}, {x + size.x, y, 0.f}, {x + size.x, y + size.y, 0.f}, {x, y + size.y, 0.f}};
            const Vector2 uv[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
            AppendQuad(vertices_, p, uv, item.color);
        }
        Flush(device);
        gl.Disable(GL_SCISSOR_TEST);
        gl.Disable(GL_BLEND);
    }
    TextTextureCache::Get().EndFrame();
}

void OverlayRenderer::SetBatch(RenderDevice& device, const Texture* texture, const ScreenRect* clip) {
    if (texture == texture_ && clip == clip_) return;
    Flush(device);
    texture_ = texture;
    clip_ = clip;
}

void OverlayRenderer::Flush(RenderDevice& device) {
    if (vertices_.empty()) return;
    if (clip_) {
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(static_cast<GLint>(std::floor(clip_->x)), static_cast<GLint>(std::floor(clip_->y)),
                   static_cast<GLsizei>(std::ceil(clip_->width)),
                   static_cast<GLsizei>(std::ceil(clip_->height)));
    } else {
        gl.Disable(GL_SCISSOR_TEST);
    }
    device.UseProgram(device.Unlit(texture_ != nullptr));
    if (texture_) device.BindTexture(texture_);
    device.DrawDynamic(vertices_);
    vertices_.clear();
}

}  // namespace engine
