/*
 * Draws the UI list over the finished world picture, in list order. Draw() first presents the
 * world, folding plain quads that cover the whole window into that pass when it is still pending.
 * The remaining items become quads in one vertex list, and SetBatch() and Flush() cut it into runs
 * that share texture, clip, dim and opacity. Replay() then uploads the list once and draws the
 * runs. Batches hold pointers to clips and textures, so these must stay alive until Replay() is
 * done.
 */
#include "engine/render/internal/OverlayRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/render/UiDrawItem.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/internal/GlApi.h"
#include "engine/render/internal/QuadBuilder.h"
#include "engine/render/internal/RenderDevice.h"
#include "engine/render/internal/TextTextureCache.h"

namespace engine {

// True only for an untextured quad of one colour that reaches every window edge and is not cut by
// its clip. Such a quad changes each pixel by the same formula, which is what lets it be folded.
bool OverlayRenderer::IsWindowDim(const UiDrawItem& item, const ScreenRect* clip, float width, float height) {
    if (item.kind != UiDrawItem::Kind::Quad || item.texture) return false;
    if (clip &&
        (clip->x > 0.f || clip->y > 0.f || clip->x + clip->width < width || clip->y + clip->height < height))
        return false;
    // The corners may lie outside the window; only their bounding box has to cover it.
    Vector2 lo = item.corners[0].position, hi = lo;
    for (const UiVertex& corner : item.corners) {
        if (!(corner.color == item.corners[0].color)) return false;
        lo = glm::min(lo, corner.position);
        hi = glm::max(hi, corner.position);
    }
    if (lo.x > 0.f || lo.y > 0.f || hi.x < width || hi.y < height) return false;
    // An upright rectangle: every corner on a corner of the box, no two alike.
    int seen = 0;
    for (const UiVertex& corner : item.corners) {
        const Vector2 p = corner.position;
        if ((p.x != lo.x && p.x != hi.x) || (p.y != lo.y && p.y != hi.y)) return false;
        // Each corner sets one of four bits: left-bottom 1, right-bottom 2, left-top 4, right-top
        // 8. Only four different corners add up to 15; two on the same spot leave a bit unset.
        seen |= 1 << ((p.x == hi.x ? 1 : 0) + (p.y == hi.y ? 2 : 0));
    }
    return seen == 15;
}

// Works out, for each position in the list, the combined effect of the window-wide dims from there
// on, as colour × keep + add. Returns false when there are none, and dimsFrom_ is then not
// updated.
bool OverlayRenderer::FindDims(const UiDrawList& list, float width, float height) {
    const std::vector<UiDrawItem>& items = list.Items();
    const size_t count = items.size();
    isDim_.assign(count, false);
    bool any = false;
    for (size_t i = 0; i < count; ++i) {
        isDim_[i] =
            items[i].corners[0].color.a > 0.f && IsWindowDim(items[i], list.ClipOf(items[i]), width, height);
        any = any || isDim_[i];
    }
    if (!any) return false;
    // The extra entry at the end stands for "nothing follows", so the last item can read i + 1
    // like the others.
    dimsFrom_.assign(count + 1, Dim{});
    // Runs backwards because an item is affected only by the dims drawn after it.
    for (size_t i = count; i-- > 0;) {
        const Dim& after = dimsFrom_[i + 1];
        if (!isDim_[i]) {
            dimsFrom_[i] = after;
            continue;
        }
        // mix(c, colour, alpha) first, then the dims after it.
        const Color& c = items[i].corners[0].color;
        // Alpha above 1 would make keep negative.
        const float alpha = std::min(c.a, 1.f);
        // Example: black at alpha 0.5 followed by white at 0.25. The white gives keep 0.75 and add
        // 0.25; with the black before it, keep is 0.375 and add stays 0.25. A white pixel ends at
        // 0.625, the same as blending both in turn.
        dimsFrom_[i] = {after.keep * (1.f - alpha),
                        after.add + Vector3(c.r, c.g, c.b) * (after.keep * alpha)};
    }
    return true;
}

void OverlayRenderer::Draw(RenderDevice& device, const UiDrawList& list) {
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // Window-wide dims are folded into the world's scale-up pass when there is one to fold into: the items
    // under them take their effect in their own colour instead, which blending leaves exact.
    const bool folded = device.WorldPending() && FindDims(list, width, height);
    // The world lies under the whole list, so it takes the entry for position 0, which combines
    // every dim.
    if (folded) {
        device.PresentWorld(dimsFrom_.front().keep, dimsFrom_.front().add);
    } else {
        device.PresentWorld();
    }
    if (!list.Items().empty()) {
        gl.Viewport(0, 0, Screen::Width(), Screen::Height());
        gl.Disable(GL_DEPTH_TEST);
        gl.Disable(GL_CULL_FACE);
        gl.Enable(GL_BLEND);
        // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives 0.75.
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // One unit is one pixel, with the origin at the bottom left and y upward, as gl.Scissor()
        // counts too.
        const Matrix4 pixels = glm::ortho(0.f, width, 0.f, height, -1.f, 1.f);
        // Uniforms stay with their program, so both are set up once here and Replay() changes only
        // `dim` between batches.
        for (const bool textured : {false, true}) {
            device.UseProgram(device.Unlit(textured));
            const RenderDevice::UnlitUniforms& u = device.UnlitLocations(textured);
            gl.UniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(pixels));
            gl.Uniform4f(u.uvTransform, 1.f, 1.f, 0.f, 0.f);
            gl.Uniform4f(u.color, 1.f, 1.f, 1.f, 1.f);
            gl.Uniform3f(u.fog, 0.f, 1.f, 0.f);
            gl.Uniform1i(u.texture, 0);
            gl.Uniform4f(u.dim, 0.f, 0.f, 0.f, 1.f);
        }
        gl.ActiveTexture(GL_TEXTURE0);
        // The state of the last call is dropped, since its texture and clip pointers may no longer
        // be valid and must not match a new item by chance.
        vertices_.clear();
        batches_.clear();
        batchStart_ = 0;
        texture_ = nullptr;
        clip_ = nullptr;
        dim_ = Dim{};
        opaque_ = false;

        const std::vector<UiDrawItem>& items = list.Items();
        for (size_t i = 0; i < items.size(); ++i) {
            const UiDrawItem& item = items[i];
            // The dim is already in the world's colour and in that of the items under it; drawing
            // it too would apply it twice. isDim_ may be left over from an earlier frame when
            // nothing was folded, hence the check of `folded` first.
            if (folded && isDim_[i]) continue;
            const Dim dim = folded ? dimsFrom_[i] : Dim{};
            // Under a window-wide quad that hides everything.
            if (dim.keep <= 0.f) continue;
            const ScreenRect* clip = list.ClipOf(item);
            if (item.kind == UiDrawItem::Kind::Quad) {
                // Invisible panels (touch areas) cost a software rasteriser their whole area.
                if (item.corners[0].color.a <= 0.f && item.corners[1].color.a <= 0.f &&
                    item.corners[2].color.a <= 0.f && item.corners[3].color.a <= 0.f)
                    continue;
                // Plain colour that nothing shows through replaces what is under it: no blending, which
                // a software rasteriser fills for less.
                const bool opaque = !item.texture && item.corners[0].color.a >= 1.f &&
                                    item.corners[1].color.a >= 1.f && item.corners[2].color.a >= 1.f &&
                                    item.corners[3].color.a >= 1.f;
                // Must come before the vertices are appended, or they would join the previous
                // batch.
                SetBatch(item.texture, clip, dim, opaque);
                Vector3 p[4];
                Vector2 uv[4];
                for (int k = 0; k < 4; ++k) {
                    p[k] = Vector3(item.corners[k].position, 0.f);
                    uv[k] = item.corners[k].uv;
                }
                AppendQuad(vertices_, p, uv, item.corners[0].color, item.corners[1].color,
                           item.corners[2].color, item.corners[3].color);
                continue;
            }
            Vector2 size;
            // A wrap width of 0 stands for text that is not wrapped. The lookup also fills in
            // `size`, which the alignment below needs.
            const Texture* texture = TextTextureCache::Get().Find(
                list.TextOf(item), item.fontSize, item.style, item.wrap ? item.rect.width : 0.f,
                HorizontalOf(item.alignment), size);
            if (!texture) continue;
            // Text is never opaque here: the space around the glyphs has to let the background
            // through.
            SetBatch(texture, clip, dim, false);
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
        Flush();
        Replay(device);
        gl.Disable(GL_SCISSOR_TEST);
        gl.Disable(GL_BLEND);
    }
    // Runs even for an empty list, and only after Replay(), because batches point at textures from
    // this cache.
    TextTextureCache::Get().EndFrame();
}

// Starts a new batch only when something differs, so neighbouring items with the same state share
// one draw call. Clips are compared by address: equal rectangles stored apart still split the
// batch.
void OverlayRenderer::SetBatch(const Texture* texture, const ScreenRect* clip, const Dim& dim, bool opaque) {
    if (texture == texture_ && clip == clip_ && dim == dim_ && opaque == opaque_) return;
    // The vertices gathered so far belong to the old state and must be recorded before it is
    // overwritten.
    Flush();
    texture_ = texture;
    clip_ = clip;
    dim_ = dim;
    opaque_ = opaque;
}

// Records the vertices added since the last batch. With batchStart_ at 12 and 24 vertices in the
// list, the batch is first 12, count 12, and the next one starts at 24. Without new vertices it
// does nothing, so no batch is empty.
void OverlayRenderer::Flush() {
    if (vertices_.size() == batchStart_) return;
    batches_.push_back({texture_, clip_, dim_, opaque_, batchStart_, vertices_.size() - batchStart_});
    batchStart_ = vertices_.size();
}

void OverlayRenderer::Replay(RenderDevice& device) {
    if (batches_.empty()) return;
    device.UploadOverlay(vertices_);
    // Makes the GL state agree with `scissor` being false; blending was already switched on in
    // Draw(), as `blendOff` assumes. Both flags then avoid repeated state changes.
    gl.Disable(GL_SCISSOR_TEST);
    bool scissor = false, blendOff = false;
    for (const Batch& batch : batches_) {
        if (batch.clip) {
            if (!scissor) gl.Enable(GL_SCISSOR_TEST);
            // Scissor takes whole pixels: the origin is rounded down and the size up, so x 10.6
            // and width 20.2 become 10 and 21.
            gl.Scissor(static_cast<GLint>(std::floor(batch.clip->x)),
                       static_cast<GLint>(std::floor(batch.clip->y)),
                       static_cast<GLsizei>(std::ceil(batch.clip->width)),
                       static_cast<GLsizei>(std::ceil(batch.clip->height)));
        } else if (scissor) {
            gl.Disable(GL_SCISSOR_TEST);
        }
        scissor = batch.clip != nullptr;
        // Plain colour that nothing shows through needs no blending, which a software rasteriser fills for
        // less.
        if (batch.opaque != blendOff) {
            blendOff = batch.opaque;
            if (blendOff) {
                gl.Disable(GL_BLEND);
            } else {
                gl.Enable(GL_BLEND);
            }
        }
        const bool textured = batch.texture != nullptr;
        device.UseProgram(device.Unlit(textured));
        // Set for each batch, because the two programs keep separate values and may hold the dim
        // of an earlier batch.
        gl.Uniform4f(device.UnlitLocations(textured).dim, batch.dim.add.x, batch.dim.add.y, batch.dim.add.z,
                     batch.dim.keep);
        if (textured) device.BindTexture(batch.texture);
        device.DrawOverlay(batch.first, batch.count);
    }
}

}  // namespace engine
