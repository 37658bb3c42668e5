#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Ref.h"

namespace engine {

/// An animation controller asset: named boolean parameters and the states they select. The state
/// shown is the first one, in list order, whose conditions all hold; a state without conditions
/// always holds, so the default state goes last.
class AnimatorController : public Tracked {
public:
    static void Reflect(TypeBuilder<AnimatorController>& type);

    struct Parameter {
        std::string name;
        bool defaultValue = false;
        static void Reflect(TypeBuilder<Parameter>& type);
    };
    struct Condition {
        std::string parameter;
        bool value = true;
        static void Reflect(TypeBuilder<Condition>& type);
    };
    struct State {
        std::string name;
        /// The clip the renderer plays in this state (an asset path).
        std::string clip;
        std::vector<Condition> conditions;
        static void Reflect(TypeBuilder<State>& type);
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;

    /// The index of the parameter, or -1.
    int FindParameter(std::string_view parameter) const {
        for (std::size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i].name == parameter) return int(i);
        return -1;
    }
};

}  // namespace engine
