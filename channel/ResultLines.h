#pragma once

#include <deque>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace channel {

class TipsShow;

/// What the SDK test screens put on screen: the log lines written while it lives (the results the
/// panels' handlers log), the last `shownLines` of them in `text`, inside the tips box, which opens
/// for each new line and hides itself again (TipsShow). Sits on an object that stays active.
class ResultLines : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ResultLines>& type);

    engine::Ref<TipsShow> tips;
    engine::Ref<engine::Text> text;
    int shownLines = 5;

    /// The lines kept, oldest first (at most `shownLines`).
    const std::deque<std::string>& Lines() const { return lines; }

    void Awake() override;
    /// Shows the lines that came since the last frame.
    void Update() override;
    void OnDestroy() override;

private:
    std::deque<std::string> lines;
    bool changed = false;
    engine::Log::SinkId sink = 0;
};

}  // namespace channel
