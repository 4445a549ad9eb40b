#pragma once
// Internal to the UI: the generated pictures rounded images are sliced from.

namespace engine {

class Texture;

// A white disc filling its square, edges smoothed over one texel: each quarter is a corner of a rounded
// rectangle, the centre texel its flat inside.
const Texture& RoundedCornerTexture();
// A soft white disc (tinted by the shadow's colour): opaque at the centre, fading out to the edge; sliced
// like the corner texture, it is the blurred drop shadow of a rounded rectangle.
const Texture& SoftShadowTexture();

}  // namespace engine
