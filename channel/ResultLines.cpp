/*
 * Collects log lines through a sink and shows the latest ones in the tips box. The sink, added in
 * Awake and removed in OnDestroy, only stores text and sets `changed`; Update then does the
 * display work once per frame, however many lines came.
 */
#include "channel/ResultLines.h"

#include <algorithm>

#include "channel/TipsShow.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace channel {

void ResultLines::Awake() {
    // The sink only records: a line may be written at any moment of the frame, the tips open in Update.
    sink = engine::Log::AddSink([self = engine::Ref<ResultLines>(*this)](const engine::LogLine& line) {
        // The sink holds a tracked handle, not a raw pointer, so it does nothing once the
        // component is gone.
        ResultLines* r = self.Get();
        if (!r) return;
        // With shownLines at 5 a sixth line pushes out the oldest; zero or less still keeps one.
        r->lines.push_back(line.text);
        while (static_cast<int>(r->lines.size()) > std::max(r->shownLines, 1)) r->lines.pop_front();
        r->changed = true;
    });
}

void ResultLines::Update() {
    if (!changed) return;
    // Cleared first, so a line logged while the box opens is shown next frame.
    changed = false;
    if (engine::Text* shown = text.Get()) {
        std::string joined;
        for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
        shown->text = joined;
    }
    if (TipsShow* box = tips.Get()) {
        box->Owner().SetActive(true);
        // Ends the hide routine started for an earlier line, which would otherwise close the box
        // too early.
        box->StopAllRoutines();
        box->StartRoutine(box->waitHideTips());
    }
}

void ResultLines::OnDestroy() {
    engine::Log::RemoveSink(sink);
}

void ResultLines::Reflect(engine::TypeBuilder<ResultLines>& type) {
    type.Field("tips", &ResultLines::tips)
        .Field("text", &ResultLines::text)
        .Field("shownLines", &ResultLines::shownLines);
}

}  // namespace channel
