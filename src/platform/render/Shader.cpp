/*
 * Turns one GLSL source into the programs that materials draw with. The constructor scans the text
 * once for material properties and keywords, and this needs no GL context. Program then narrows a
 * material's keywords to those the source tests, and builds and caches a variant for each
 * combination the first time it is asked for. BuildVariant does the GL work from the text and the
 * property list alone, so the uniform locations it stores follow the order of that list. Shaders
 * loaded by Find live in a process-wide table, while those from FromSource belong to their
 * holders.
 */
#include "platform/render/Shader.h"

#include "platform/base/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/ShaderInterface.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <unordered_map>

namespace Platform {
namespace {

std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder = TV_SHADER_FOLDER;
    return folder;
}

std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Library() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    return shaders;
}

// Names the preprocessor knows of itself, which are no keywords.
bool IsBuiltInName(std::string_view name) {
    // Without this list a line such as `#ifdef VERTEX` would make VERTEX a keyword, and a material
    // enabling it would define it in both stages.
    return name == "defined" || name == "VERTEX" || name == "FRAGMENT" || name == "GL_ES" || name == "__VERSION__" ||
           name == "GL_FRAGMENT_PRECISION_HIGH";
}

// Nullopt, as for mat4 or int, makes Parse leave the uniform out of the properties.
std::optional<ShaderPropertyType> PropertyType(std::string_view glslType) {
    if (glslType == "float") return ShaderPropertyType::Float;
    if (glslType == "vec2" || glslType == "vec3" || glslType == "vec4") return ShaderPropertyType::Vector;
    if (glslType == "sampler2D") return ShaderPropertyType::Texture;
    return std::nullopt;
}

// Reading stops at the first thing that is not a number, and the remaining components stay zero:
// "1 0.5" gives (1, 0.5, 0, 0), and empty text gives zeros.
Vec4 ParseDefault(const std::string& text) {
    Vec4 value{0};
    std::istringstream numbers(text);
    for (int i = 0; i < 4 && numbers >> value[i]; ++i) {
    }
    return value;
}

constexpr const char* Prelude = R"(precision highp float;
precision highp int;
vec2 TextureCoordinate(vec2 uv, vec4 scaleOffset) {
    vec2 scaled = uv * scaleOffset.xy + scaleOffset.zw;
    return vec2(scaled.x, 1.0 - scaled.y);
}
#line 1
)";

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length and reports 0 when there is no log, so at least
    // one byte is kept for strlen below to stop at.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    return log;
}

// An empty list gives "", which is the cache key of the variant without keywords.
std::string Join(const std::vector<std::string>& words) {
    std::string joined;
    for (const auto& word : words) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

} // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& library = Library();
    if (auto found = library.find(name); found != library.end()) return found->second;
    const auto path = Folder() / (name + ".glsl");
    std::ifstream file(path, std::ios::binary);
    std::string source;
    if (file) {
        source.assign(std::istreambuf_iterator<char>(file), {});
    } else {
        Log::Error("[Shader] cannot read {}", path.string());
    }
    // An unreadable file still makes a shader, with empty source, and it is cached too. The error
    // is therefore logged once, and the file is not tried again under that name.
    auto shader = std::make_shared<Shader>(name, std::move(source));
    library.emplace(name, shader);
    return shader;
}

std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string source) {
    return std::make_shared<Shader>(std::move(name), std::move(source));
}

void Shader::ReleaseFoundPrograms() {
    // Pointers that Program returned for these shaders dangle after this. Failed variants are
    // forgotten too, so they are built and logged again if drawn.
    for (auto& [name, shader] : Library()) shader->_variants.clear();
}

void Shader::SetFolder(std::filesystem::path folder) { FolderSetting() = std::move(folder); }
const std::filesystem::path& Shader::Folder() { return FolderSetting(); }

int Shader::PropertyToId(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    // The size is read before the insertion, so ids run 1, 2, 3 and 0 is never given out. A known
    // name keeps its first id.
    const auto [entry, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return entry->second;
}

Shader::Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) { Parse(); }

// The pointer stays good as long as the shader, since the list is filled only during construction.
const ShaderProperty* Shader::FindProperty(int id) const {
    for (const auto& property : _properties)
        if (property.id == id) return &property;
    return nullptr;
}

// Works line by line without evaluating conditionals, so a uniform inside an `#ifdef` is listed
// for every variant. A declaration must start its line and name a single uniform: `uniform float
// a, b;` is not matched.
void Shader::Parse() {
    static const std::regex uniform(
        R"(^\s*uniform\s+(?:(?:lowp|mediump|highp)\s+)?(\w+)\s+(\w+)\s*;\s*(?://\s*default\s+(.*))?)");
    static const std::regex conditional(R"(^\s*#\s*(?:if|ifdef|ifndef|elif)\b(.*))");
    static const std::regex identifier(R"([A-Za-z_]\w*)");
    std::istringstream lines(_source);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, uniform)) {
            const std::string name = match[2];
            const auto type = PropertyType(match[1].str());
            // The matrices already fail the type test; viewEye is a float and is kept from
            // materials only by its name.
            if (!type || name == ShaderInterface::ObjectToClip || name == ShaderInterface::ObjectToWorld ||
                name == ShaderInterface::ViewEye)
                continue;
            // Belongs to its texture property; BuildVariant looks it up by that property's name.
            if (name.ends_with(ShaderInterface::ScaleOffsetSuffix)) continue;
            const std::string glslType = match[1];
            // The digit after "vec" is the count: "vec3" gives 3. Floats and samplers count as 1.
            const int components = glslType.starts_with("vec") ? glslType[3] - '0' : 1;
            _properties.push_back({PropertyToId(name), name, *type, components, ParseDefault(match[3])});
        } else if (std::regex_search(line, match, conditional)) {
            const std::string condition = match[1];
            // `#if defined(FOG) && LEVEL > 2` adds FOG and LEVEL.
            for (std::sregex_iterator word(condition.begin(), condition.end(), identifier), end; word != end; ++word)
                if (!IsBuiltInName(word->str())) _keywords.insert(word->str());
        }
    }
}

const ShaderProgram* Shader::Program(const std::set<std::string, std::less<>>& enabledKeywords) {
    if (_source.empty()) return nullptr; // the failure to read it was logged
    std::vector<std::string> keywords;
    // The set iterates in sorted order, so the same keywords always give the same key. If the
    // source tests only FOG, enabling FOG and GLOW shares the "FOG" variant.
    for (const auto& keyword : enabledKeywords)
        if (_keywords.contains(keyword)) keywords.push_back(keyword);
    const std::string key = Join(keywords);
    auto found = _variants.find(key);
    // A null result is stored as well, so a broken variant is not compiled again on every draw.
    if (found == _variants.end()) found = _variants.emplace(key, BuildVariant(keywords)).first;
    return found->second.get();
}

// Reads only members that stay fixed after construction and leaves the cache alone, which lets it
// run beside the main thread.
std::unique_ptr<ShaderProgram> Shader::BuildVariant(const std::vector<std::string>& keywords) const {
    // The #version line must come first, so the source's own is blanked, keeping its line numbers.
    std::string body = _source;
    if (const auto version = body.find("#version"); version != std::string::npos) {
        const auto end = body.find('\n', version);
        body.replace(version, (end == std::string::npos ? body.size() : end) - version, "");
    }
    std::string defines;
    for (const auto& keyword : keywords) defines += "#define " + keyword + " 1\n";
    const std::string variantName = keywords.empty() ? _name : _name + " [" + Join(keywords) + "]";

    auto compile = [&](GLenum stage, const char* stageName) -> GlShaderStage {
        const std::string text =
            "#version 300 es\n#define " + std::string(stageName) + " 1\n" + defines + Prelude + body;
        auto object = GlShaderStage::Adopt(glCreateShader(stage));
        const char* pointer = text.c_str();
        glShaderSource(object.Name(), 1, &pointer, nullptr);
        glCompileShader(object.Name());
        GLint compiled = GL_FALSE;
        glGetShaderiv(object.Name(), GL_COMPILE_STATUS, &compiled);
        if (compiled == GL_TRUE) return object;
        Log::Error("[Shader] {} does not compile, {} stage: {}", variantName, stageName, InfoLog(object.Name(), false));
        return {};
    };
    // Both stages are compiled before either is checked, so one attempt logs the errors of both.
    const GlShaderStage vertex = compile(GL_VERTEX_SHADER, "VERTEX");
    const GlShaderStage fragment = compile(GL_FRAGMENT_SHADER, "FRAGMENT");
    if (!vertex || !fragment) return nullptr;

    auto result = std::make_unique<ShaderProgram>();
    result->program = GlProgram::Adopt(glCreateProgram());
    const GLuint program = result->program.Name();
    glAttachShader(program, vertex.Name());
    glAttachShader(program, fragment.Name());
    // Attribute slots take effect only at the next link, so these calls must precede
    // glLinkProgram. Fixed slots let the same vertex layout feed every variant.
    glBindAttribLocation(program, ShaderInterface::PositionSlot, ShaderInterface::PositionName);
    glBindAttribLocation(program, ShaderInterface::UvSlot, ShaderInterface::UvName);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        Log::Error("[Shader] {} does not link: {}", variantName, InfoLog(program, true));
        return nullptr;
    }
    result->objectToClip = glGetUniformLocation(program, ShaderInterface::ObjectToClip);
    result->objectToWorld = glGetUniformLocation(program, ShaderInterface::ObjectToWorld);
    result->viewEye = glGetUniformLocation(program, ShaderInterface::ViewEye);
    for (const auto& property : _properties) {
        result->propertyLocations.push_back(glGetUniformLocation(program, property.name.c_str()));
        const std::string scaleOffset = property.name + ShaderInterface::ScaleOffsetSuffix;
        // Other types get -1 as a placeholder, so that index i means the same property in both
        // lists and in _properties.
        result->scaleOffsetLocations.push_back(
            property.type == ShaderPropertyType::Texture ? glGetUniformLocation(program, scaleOffset.c_str()) : -1);
    }
    return result;
}

} // namespace Platform
