#pragma once

#include <utility>

namespace Platform {

enum class GlKind { Buffer, Texture, Program, ShaderStage, VertexArray };

// Deletes a GL object of the kind by its name; defined beside the GL calls so that no GL header leaks out.
void DeleteGlObject(GlKind kind, unsigned name);
// Counts a name that a GlObject adopted; DeleteGlObject counts it gone.
void CountAdoptedGlObject(GlKind kind);
// How many GL objects of the kind GlObjects own now, in every context; for the checks that look for leaks. Any
// thread.
int LiveGlObjects(GlKind kind);

// Owns one GL object name and deletes it when it goes. Move-only. Main thread, with the context that made it
// current; code that creates the object adopts its name. A zero name owns nothing.
template <GlKind Kind> class GlObject {
public:
    GlObject() = default;
    static GlObject Adopt(unsigned name) {
        GlObject object;
        object._name = name;
        if (name != 0) CountAdoptedGlObject(Kind);
        return object;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        if (this != &other) {
            Reset();
            _name = std::exchange(other._name, 0);
        }
        return *this;
    }
    ~GlObject() { Reset(); }

    unsigned Name() const { return _name; }
    explicit operator bool() const { return _name != 0; }
    void Reset() {
        if (_name != 0) DeleteGlObject(Kind, std::exchange(_name, 0));
    }

private:
    unsigned _name = 0;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlTexture = GlObject<GlKind::Texture>;
using GlProgram = GlObject<GlKind::Program>;
using GlShaderStage = GlObject<GlKind::ShaderStage>;
using GlVertexArray = GlObject<GlKind::VertexArray>;

} // namespace Platform
