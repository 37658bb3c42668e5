/*
 * Checks how a JSON object is read into a plain struct by registered field names. The enum, the
 * nested record and the outer record are first registered in a reflection object, then ReadRecord
 * fills a struct that the caller owns. It returns false and logs an error when some part cannot be
 * read, yet still reads the good fields beside it. Fields that are absent or refused keep what the
 * struct held before the call, so the tests compare against defaults or values set beforehand.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ReadRecord.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

using engine::MemoryLogSink;
using engine::TypeRegistry;
using nlohmann::json;

namespace {

// The jump to 5 sets Fall's value apart from its position, so reading the number 5 cannot succeed
// by counting entries.
enum class Mode { Idle = 0, Climb = 1, Fall = 5 };

struct Range {
    float min = 0;
    float max = 1;
};

// Has a field for each kind of value a record can hold, apart from references and assets. The
// defaults differ from the values in the full document below, so a field that was skipped shows up
// as a failed comparison.
struct CameraConfig {
    bool follow = false;
    int steps = 3;
    // Read from 9000000000, which does not fit into 32 bits.
    std::int64_t big = 0;
    // Takes 200, which a signed char could not hold, and refuses -1 as out of range.
    unsigned char small = 7;
    float height = 2.5f;
    double scale = 1.0;
    std::string label = "default";
    glm::vec2 offset{0};
    glm::vec3 target{0};
    glm::vec4 tint{1};
    // The constructor takes w first, so this is the identity rotation.
    glm::quat tilt{1, 0, 0, 0};
    Mode mode = Mode::Idle;
    Range range;
    std::vector<int> stops;
    std::vector<std::string> names;
    std::vector<Range> bands;
};

// A registry with the reflection over it, as a world keeps them.
struct Types {
    // Must stay above the reflection, which is constructed with it.
    TypeRegistry registry;
    engine::Reflection reflection{registry};
};

// The strings become the JSON keys, and the record names turn up in error lines, as in
// "CameraConfig.range: expected an object of Range fields".
void RegisterCameraConfig(engine::Reflection& types) {
    types.RegisterEnum<Mode>({{"Idle", Mode::Idle}, {"Climb", Mode::Climb}, {"Fall", Mode::Fall}});
    types.RegisterRecord<Range>("Range").Field("min", &Range::min).Field("max", &Range::max);
    types.RegisterRecord<CameraConfig>("CameraConfig")
        .Field("follow", &CameraConfig::follow)
        .Field("steps", &CameraConfig::steps)
        .Field("big", &CameraConfig::big)
        .Field("small", &CameraConfig::small)
        .Field("height", &CameraConfig::height)
        .Field("scale", &CameraConfig::scale)
        .Field("label", &CameraConfig::label)
        .Field("offset", &CameraConfig::offset)
        .Field("target", &CameraConfig::target)
        .Field("tint", &CameraConfig::tint)
        .Field("tilt", &CameraConfig::tilt)
        .Field("mode", &CameraConfig::mode)
        .Field("range", &CameraConfig::range)
        .Field("stops", &CameraConfig::stops)
        .Field("names", &CameraConfig::names)
        .Field("bands", &CameraConfig::bands);
}

// Two unit quaternions q and -q describe the same rotation, and their dot product is then close to
// -1. Taking the absolute value accepts both.
bool Near(glm::quat a, glm::quat b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

TEST(ReadRecord, EverySupportedValueKindIsReadByFieldName) {
    Types registered;
    engine::Reflection& types = registered.reflection;
    RegisterCameraConfig(types);
    // The height is written as the whole number 4 and must still fill a float. The tilt is given
    // as three Euler angles in degrees, not as four quaternion parts. The range leaves out min,
    // and the second band leaves out max.
    json document = json::parse(R"({
        "follow": true, "steps": 12, "big": 9000000000, "small": 200, "height": 4, "scale": 0.125,
        "label": "top", "offset": [1, -2], "target": [0, 1.5, 3], "tint": [0.5, 0.25, 1, 0.75],
        "tilt": [30, 90, 0], "mode": "Climb", "range": {"max": 8},
        "stops": [1, 2, 3], "names": ["a", "b"], "bands": [{"min": 1, "max": 2}, {"min": 3}]
    })");
    CameraConfig c;
    MemoryLogSink log;
    EXPECT_TRUE(engine::ReadRecord(types, document, c, "Config/Camera.json"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(c.follow);
    EXPECT_EQ(c.steps, 12);
    EXPECT_EQ(c.big, 9000000000);
    EXPECT_EQ(c.small, 200);
    EXPECT_FLOAT_EQ(c.height, 4);
    EXPECT_DOUBLE_EQ(c.scale, 0.125);
    EXPECT_EQ(c.label, "top");
    EXPECT_EQ(c.offset, glm::vec2(1, -2));
    EXPECT_EQ(c.target, glm::vec3(0, 1.5f, 3));
    EXPECT_EQ(c.tint, glm::vec4(0.5f, 0.25f, 1, 0.75f));
    EXPECT_TRUE(Near(c.tilt, engine::EulerToQuat({30, 90, 0})));
    EXPECT_EQ(c.mode, Mode::Climb);
    EXPECT_FLOAT_EQ(c.range.min, 0) << "a nested record keeps the fields its document leaves out";
    EXPECT_FLOAT_EQ(c.range.max, 8);
    EXPECT_EQ(c.stops, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c.names, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(c.bands.size(), 2u);
    // A list element starts from Range's own defaults, so {"min": 3} gives min 3 and max 1.
    EXPECT_FLOAT_EQ(c.bands[1].min, 3);
    EXPECT_FLOAT_EQ(c.bands[1].max, 1);

    CameraConfig byNumber;
    // An enum can be given by name or by number. The source argument is left out here, which is
    // allowed.
    EXPECT_TRUE(engine::ReadRecord(types, json{{"mode", 5}}, byNumber));
    EXPECT_EQ(byNumber.mode, Mode::Fall);
}

TEST(ReadRecord, WrongValuesKeepDefaultsWithOneErrorLineNamingSourceAndField) {
    struct Case {
        const char* document;
        const char* fragment;  // expected in the error line, after the source
    };
    // Each document has exactly one fault, so exactly one line is expected. Faults inside lists
    // and nested records are covered too, and there the fragment shows the index or the record
    // that the line must name.
    const Case cases[] = {
        {R"({"follow": 1})", "CameraConfig.follow: expected true or false, got number"},
        {R"({"steps": "12"})", "CameraConfig.steps: expected an integer, got string"},
        {R"({"steps": 1.5})", "CameraConfig.steps: expected an integer in range"},
        {R"({"steps": 3000000000})", "CameraConfig.steps: expected an integer in range"},
        {R"({"small": -1})", "CameraConfig.small: expected an integer in range"},
        {R"({"height": [1]})", "CameraConfig.height: expected a number, got array"},
        {R"({"label": null})", "CameraConfig.label: expected a string, got null"},
        {R"({"target": [1, 2]})", "CameraConfig.target: expected an array of 3 numbers"},
        {R"({"tint": [1, "a", 1, 1]})", "CameraConfig.tint: expected an array of 4 numbers"},
        {R"({"tilt": {"x": 1}})", "CameraConfig.tilt: expected an array of 3 numbers"},
        {R"({"mode": "Jump"})", "CameraConfig.mode: 'Jump' is not a known name"},
        {R"({"range": 3})", "CameraConfig.range: expected an object of Range fields, got number"},
        {R"({"range": {"mid": 3}})", "CameraConfig.range: unknown field 'mid'"},
        {R"({"stops": [1, "x", 3]})", "CameraConfig.stops[1]: expected an integer, got string"},
        {R"({"bands": [{"min": 1}, 7]})",
         "CameraConfig.bands[1]: expected an object of Range fields, got number"},
        {R"({"colour": 1})", "CameraConfig: unknown field 'colour'"},
        {R"([1, 2])", "CameraConfig: expected an object of CameraConfig fields, got array"},
    };
    Types registered;
    engine::Reflection& types = registered.reflection;
    RegisterCameraConfig(types);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        CameraConfig config;
        // Set away from the default of 1 to show that a refused range leaves the caller's value
        // alone and does not reset it. With {"range": {"mid": 3}}, for example, 9 must remain.
        config.range.max = 9;
        MemoryLogSink log;
        json document = json::parse(c.document);
        if (document.is_object()) document["scale"] = 2;  // a good field beside the bad one is still read
        // One bad field makes the whole call return false, even though "scale" was read.
        EXPECT_FALSE(engine::ReadRecord(types, document, config, "Config/Camera.json"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the line begins with the source name.
        EXPECT_EQ(log.Lines()[0].text.rfind("Config/Camera.json: ", 0), 0u) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(c.fragment)) << log.Lines()[0].text;
        CameraConfig defaults;
        EXPECT_EQ(config.follow, defaults.follow);
        EXPECT_EQ(config.steps, defaults.steps);
        EXPECT_EQ(config.small, defaults.small);
        EXPECT_EQ(config.label, defaults.label);
        EXPECT_EQ(config.target, defaults.target);
        EXPECT_EQ(config.tint, defaults.tint);
        EXPECT_EQ(config.mode, defaults.mode);
        EXPECT_FLOAT_EQ(config.range.max, 9);
        // One bad element drops the whole list: [1, "x", 3] leaves stops empty, not holding 1 and
        // 3.
        EXPECT_TRUE(config.stops.empty());
        EXPECT_TRUE(config.bands.empty());
        // The top-level array has no fields, so "scale" was never added to it and there is nothing
        // to check.
        if (document.is_object()) {
            EXPECT_DOUBLE_EQ(config.scale, 2);
        }
    }
}

TEST(ReadRecord, ReferencesAndAssetsNeedTheirContextAndUnregisteredTypesAreRefused) {
    struct Holder {
        engine::Ref<engine::Object> target;
        std::shared_ptr<const engine::Sprite> icon;
    };
    Types registered;
    engine::Reflection& types = registered.reflection;
    // Registering a reference and an asset field is allowed; whether they can be read depends on
    // where the document comes from.
    types.RegisterRecord<Holder>("Holder").Field("target", &Holder::target).Field("icon", &Holder::icon);
    MemoryLogSink log;
    Holder h;
    // Both values are well formed. What a bare ReadRecord call lacks is the object tree to look up
    // id 1 in and the database to load the sprite from. Both lines are expected, so reading goes
    // on after the first refusal.
    EXPECT_FALSE(engine::ReadRecord(
        types, json::parse(R"({"target": {"ref": 1}, "icon": {"asset": "Sprites/coin"}})"), h, "reply"));
    EXPECT_TRUE(log.Contains("reply: Holder.target: references are resolved only inside object-tree files"));
    EXPECT_TRUE(log.Contains("reply: Holder.icon: asset references cannot be resolved here"));
    EXPECT_FALSE(h.target);
    EXPECT_FALSE(h.icon);

    struct Unknown {};
    Unknown u;
    // The document is an empty object, so the missing registration is the only thing left that can
    // make the call fail.
    EXPECT_FALSE(engine::ReadRecord(types, json::object(), u, "reply"));
    EXPECT_TRUE(log.Contains("reply: the record's type is not registered"));
}

}  // namespace
