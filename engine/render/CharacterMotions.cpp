/*
 * Finds clips by name and samples a joint's pose at any time, looping over the clip's length.
 * Sample wraps the time, picks the two keys around it and curves through them and their outer
 * neighbours. It divides by the clip's length and by the gap between keys, so it counts on clips
 * that pass Check.
 */
#include "engine/render/CharacterMotions.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/Reflection.h"

namespace engine {

namespace {

// A joint the key does not name gets zero rotation and shift, which is its rest pose, so the curve
// passes through rest at that key.
CharacterMotions::JointPose PoseIn(const CharacterMotions::Key& key, std::string_view joint) {
    for (const CharacterMotions::JointPose& pose : key.joints)
        if (pose.joint == joint) return pose;
    return {std::string(joint)};
}

}  // namespace

const CharacterMotions::Clip* CharacterMotions::Find(std::string_view name) const {
    for (const Clip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

std::string CharacterMotions::Check() const {
    for (const Clip& clip : clips) {
        if (!(clip.length > 0))
            return fmt::format("clip '{}' has the length {}, not above 0", clip.name, clip.length);
        float last = -1;
        for (const Key& key : clip.keys) {
            // Times must rise strictly, since two keys at one time would leave Sample a gap of 0
            // to divide by. The negated comparisons also turn away NaN.
            if (!(key.time > last) || !(key.time < clip.length))
                return fmt::format(
                    "clip '{}' has a key at {} s: keys go in order of time, from 0 to below {}", clip.name,
                    key.time, clip.length);
            last = key.time;
        }
    }
    return {};
}

CharacterMotions::JointPose CharacterMotions::Sample(const Clip& clip, std::string_view joint,
                                                     double seconds) {
    if (clip.keys.empty()) return {std::string(joint)};
    const std::size_t count = clip.keys.size();
    // The remainder is taken in double before narrowing, so a long running time keeps its
    // precision. fmod keeps the sign of its input, hence the correction for negative times.
    auto t = static_cast<float>(std::fmod(seconds, double(clip.length)));
    if (t < 0) t += clip.length;
    // The key at or before t and the one after it, going round the loop's end.
    std::size_t next = 0;
    while (next < count && clip.keys[next].time <= t) ++next;
    // With keys at 0.2 and 0.6 in a clip of length 1, t = 0.1 gives next = 0, from = 1 and to = 0.
    // The start 0.6 moves back to -0.4, the end stays 0.2, and f is 0.5 / 0.6, about 0.83. With a
    // single key both ends are that key, and the end moves on by the length, so the divisor is not
    // 0.
    std::size_t from = (next + count - 1) % count, to = next % count;
    float start = clip.keys[from].time, end = clip.keys[to].time;
    if (start > t) start -= clip.length;
    if (end <= start) end += clip.length;
    float f = (t - start) / (end - start);
    // A Catmull-Rom curve through the keys before, at, after and after that, so that the joints
    // keep their speed through each key.
    JointPose p0 = PoseIn(clip.keys[(from + count - 1) % count], joint), p1 = PoseIn(clip.keys[from], joint);
    JointPose p2 = PoseIn(clip.keys[to], joint), p3 = PoseIn(clip.keys[(to + 1) % count], joint);
    // Gives b at f = 0 and c at f = 1. Angles blend as plain numbers: from 350 to 10 degrees the
    // joint turns back through 340 degrees, not on through 20.
    auto curve = [f](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        return 0.5f * (2.0f * b + (c - a) * f + (2.0f * a - 5.0f * b + 4.0f * c - d) * f * f +
                       (3.0f * b - a - 3.0f * c + d) * f * f * f);
    };
    return {std::string(joint), curve(p0.rotation, p1.rotation, p2.rotation, p3.rotation),
            curve(p0.position, p1.position, p2.position, p3.position)};
}

void CharacterMotions::JointPose::Reflect(TypeBuilder<JointPose>& type) {
    type.Field("joint", &JointPose::joint)
        .Field("rotation", &JointPose::rotation)
        .Field("position", &JointPose::position);
}

void CharacterMotions::Key::Reflect(TypeBuilder<Key>& type) {
    type.Field("time", &Key::time).Field("joints", &Key::joints);
}

void CharacterMotions::Clip::Reflect(TypeBuilder<Clip>& type) {
    type.Field("name", &Clip::name).Field("length", &Clip::length).Field("keys", &Clip::keys);
}

void CharacterMotions::Reflect(TypeBuilder<CharacterMotions>& type) {
    type.Field("clips", &CharacterMotions::clips);
}

}  // namespace engine
