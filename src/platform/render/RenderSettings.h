#pragma once

namespace Platform {

// Whether colours are blended in gamma space (the values as stored) or in linear space.
enum class ColourSpace { Gamma, Linear };

// Settings of drawing that hold for the whole process. Main thread.
class RenderSettings {
public:
    // Gamma by default: no conversion anywhere. In Linear, colour (RGBA8) textures created from then on are
    // decoded from sRGB when sampled; the default framebuffer still receives what the shader writes, so a
    // shader that draws for the screen encodes its output itself when the space is Linear.
    static ColourSpace GetColourSpace() { return _colourSpace; }
    static void SetColourSpace(ColourSpace space) { _colourSpace = space; }

private:
    static inline ColourSpace _colourSpace = ColourSpace::Gamma;
};

} // namespace Platform
