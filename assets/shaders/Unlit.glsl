// A texture tinted by a colour, without lighting: the surface for pictures and plain shapes.

uniform mat4 objectToClip;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ScaleOffset;
uniform vec4 _Color; // default 1 1 1 1

#ifdef VERTEX
in vec3 position;
in vec2 uv;
out vec2 textureCoordinate;

void main() {
    textureCoordinate = TextureCoordinate(uv, _MainTex_ScaleOffset);
    gl_Position = objectToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 textureCoordinate;
out vec4 colour;

void main() {
    colour = texture(_MainTex, textureCoordinate) * _Color;
}
#endif
