// The surface every medium is shown on: a flat or curved screen, or the inside of a panorama's sphere.
//
// A video arrives as YUV planes and is converted here, so that only the pixels on screen are converted; a
// photo arrives as one RGB picture (RGB_PICTURE). On a panorama (EQUIRECTANGULAR) the picture is looked up
// from the direction of each pixel rather than from the mesh's coordinates, so that the poles are not pinched
// and the seam behind the viewer does not show. The mesh convention stays that of the coordinates: longitude
// 0 to 1 over a whole turn with the middle straight ahead, latitude 0 to 1 from the bottom, mapped through
// _MainTex's scale and offset (a half panorama doubles the scale and shifts by a half).
//
// A stereo picture holds the left eye in its left or top half. Without USE_STEREO, and in every view but the
// right eye's, the left eye is shown; the two halves never bleed into each other.

uniform mat4 objectToClip;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ScaleOffset;
uniform sampler2D _ChromaTex;
uniform sampler2D _ChromaVTex;
uniform vec4 _YuvToRed;   // default 1 0 0 0
uniform vec4 _YuvToGreen; // default 0 1 0 0
uniform vec4 _YuvToBlue;  // default 0 0 1 0
uniform float _VideoRotation;
uniform float Stereo;
uniform float UseStereo;
uniform float _ApplyGamma;
// The drawing camera's eye: 0 for the left eye's view and every view of one eye, 1 for the right eye's.
uniform float viewEye;

#ifdef VERTEX
in vec3 position;
in vec2 uv;
out vec2 meshUv;
out vec3 direction;

void main() {
    meshUv = uv;
    direction = position;
    gl_Position = objectToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 meshUv;
in vec3 direction;
out vec4 colour;

const float Pi = 3.14159265358979;

// The angle in radians, -Pi to Pi, from the `along` axis towards the `side` one: atan(side, along) within
// 2e-6 (a five-hundredth of a texel of a 7680-wide sphere), with one division and a short polynomial. It runs
// for every pixel of a panorama, where a software rasteriser spent more on the built-in atan and asin than
// on a fetch of the picture.
float AngleOf(float side, float along) {
    float a = abs(along);
    float b = abs(side);
    float ratio = min(a, b) / max(max(a, b), 1e-30);
    float r2 = ratio * ratio;
    float angle = ratio * (0.99997726 + r2 * (-0.33262347 + r2 * (0.19354346 + r2 * (-0.11643287 +
                  r2 * (0.05265332 + r2 * -0.01172120)))));
    angle = b > a ? 0.5 * Pi - angle : angle;
    angle = along < 0.0 ? Pi - angle : angle;
    return side < 0.0 ? -angle : angle;
}

// The gradient of the two with the smaller step in x: where one jumps by a whole turn, the other is smooth.
vec2 SmootherGradient(vec2 gradient, vec2 shiftedGradient) {
    return abs(shiftedGradient.x) < abs(gradient.x) ? vec2(shiftedGradient.x, gradient.y) : gradient;
}

vec3 EncodeForScreen(vec3 linear) {
    vec3 low = linear * 12.92;
    vec3 high = 1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055;
    return mix(low, high, step(vec3(0.0031308), linear));
}

void main() {
    vec2 coordinate;
    vec2 gradientX;
    vec2 gradientY;
#ifdef EQUIRECTANGULAR
    float longitude = AngleOf(direction.x, direction.z);
    float latitude = AngleOf(direction.y, length(direction.xz));
    coordinate = vec2(longitude / (2.0 * Pi) + 0.5, latitude / Pi + 0.5);
    vec2 shifted = vec2(fract(coordinate.x + 0.5), coordinate.y);
    gradientX = SmootherGradient(dFdx(coordinate), dFdx(shifted));
    gradientY = SmootherGradient(dFdy(coordinate), dFdy(shifted));
#else
    coordinate = meshUv;
    gradientX = dFdx(coordinate);
    gradientY = dFdy(coordinate);
#endif
    vec2 scale = _MainTex_ScaleOffset.xy;
    coordinate = coordinate * scale + _MainTex_ScaleOffset.zw;
    gradientX *= scale;
    gradientY *= scale;
#ifdef EQUIRECTANGULAR
    // Behind a half panorama there is no picture.
    if (coordinate.x < 0.0 || coordinate.x > 1.0) {
        colour = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
#endif

    // The picture as shown: a video's stored frame is turned by _VideoRotation degrees clockwise. Only a video
    // that is turned (VIDEO_TURNED) pays for the turning, which costs a software renderer a few per cent.
    int turn = 0;
#if defined(VIDEO_TURNED) && !defined(RGB_PICTURE)
    turn = int(floor(_VideoRotation / 90.0 + 0.5)) & 3;
#endif
    vec2 texels = vec2(textureSize(_MainTex, 0));
    vec2 shownTexels = (turn & 1) == 1 ? texels.yx : texels;

    // The rectangle of the eye that is shown, in shown coordinates.
    vec2 eyeOrigin = vec2(0.0);
    vec2 eyeSize = vec2(1.0);
#if defined(USE_STEREO)
    float eye = viewEye >= 0.5 ? 1.0 : 0.0;
#else
    float eye = 0.0;
#endif
#if defined(STEREO_LEFT_RIGHT)
    eyeSize = vec2(0.5, 1.0);
    eyeOrigin = vec2(0.5 * eye, 0.0);
#elif defined(STEREO_TOP_BOTTOM)
    eyeSize = vec2(1.0, 0.5);
    eyeOrigin = vec2(0.0, 0.5 * (1.0 - eye));
#endif
    coordinate = eyeOrigin + clamp(coordinate, 0.0, 1.0) * eyeSize;
    gradientX *= eyeSize;
    gradientY *= eyeSize;
#if defined(STEREO_LEFT_RIGHT) || defined(STEREO_TOP_BOTTOM)
    // Filtering reaches half a texel of the level sampled: kept that far inside the eye's half.
    float footprint = max(length(gradientX * shownTexels), length(gradientY * shownTexels));
    vec2 margin = 0.5 * max(footprint, 1.0) / shownTexels;
    coordinate = clamp(coordinate, eyeOrigin + margin, eyeOrigin + eyeSize - margin);
#endif

    // From shown to stored coordinates, both with v up.
    vec2 stored = coordinate;
    vec2 storedX = gradientX;
    vec2 storedY = gradientY;
    if (turn == 1) {
        stored = vec2(1.0 - coordinate.y, coordinate.x);
        storedX = vec2(-gradientX.y, gradientX.x);
        storedY = vec2(-gradientY.y, gradientY.x);
    } else if (turn == 2) {
        stored = 1.0 - coordinate;
        storedX = -gradientX;
        storedY = -gradientY;
    } else if (turn == 3) {
        stored = vec2(coordinate.y, 1.0 - coordinate.x);
        storedX = vec2(gradientX.y, -gradientX.x);
        storedY = vec2(gradientY.y, -gradientY.x);
    }
    // Textures hold their top row first.
    vec2 sampleAt = vec2(stored.x, 1.0 - stored.y);
    storedX.y = -storedX.y;
    storedY.y = -storedY.y;

#ifdef RGB_PICTURE
    vec3 rgb = textureGrad(_MainTex, sampleAt, storedX, storedY).rgb;
#ifdef APPLY_GAMMA
    // Colour textures are read as linear light in this mode; the screen takes encoded values.
    rgb = EncodeForScreen(rgb);
#endif
#else
#ifdef YUV_16BIT
    const vec2 code = vec2(255.0, 65280.0);
    float y = dot(texture(_MainTex, sampleAt).rg, code);
    float u = dot(texture(_ChromaTex, sampleAt).rg, code);
    float v = dot(texture(_ChromaVTex, sampleAt).rg, code);
#else
    float y = texture(_MainTex, sampleAt).r;
#ifdef YUV_INTERLEAVED_CHROMA
    vec2 chroma = texture(_ChromaTex, sampleAt).rg;
    float u = chroma.x;
    float v = chroma.y;
#else
    float u = texture(_ChromaTex, sampleAt).r;
    float v = texture(_ChromaVTex, sampleAt).r;
#endif
#endif
    vec4 yuv = vec4(y, u, v, 1.0);
    vec3 rgb = clamp(vec3(dot(_YuvToRed, yuv), dot(_YuvToGreen, yuv), dot(_YuvToBlue, yuv)), 0.0, 1.0);
#endif
    colour = vec4(rgb, 1.0);
}
#endif
