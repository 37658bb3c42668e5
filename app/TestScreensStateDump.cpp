/*
 * Finds the test screens' objects in the world and reads their current state into one JSON object.
 * Either the tabs or the result lines are enough to get a report; the parts that depend on the
 * other then read null, false or an empty list.
 */
#include "app/TestScreensStateDump.h"

#include <string>
#include <vector>

#include "channel/CanvasManager.h"
#include "channel/LoadingController.h"
#include "channel/PerchCallback.h"
#include "channel/ResultLines.h"
#include "channel/TipsShow.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace app {

namespace {

using nlohmann::json;

template <class T>
T* First(engine::World& world) {
    auto found = world.FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}

json Tabs(const channel::CanvasManager* tabs) {
    // This becomes a JSON null, not a null pointer.
    if (!tabs) return nullptr;
    json active = json::array();
    // Empty slots and inactive panels are both skipped.
    for (const engine::Ref<engine::Object>& panel : tabs->GamePanel)
        if (panel && panel->ActiveInHierarchy()) active.push_back(panel->Name());
    return {{"activePanels", active}, {"activeTab", active.size() == 1 ? active[0] : json(nullptr)}};
}

}  // namespace

json TestScreensStateDump(engine::World& world) {
    auto* tabs = First<channel::CanvasManager>(world);
    auto* results = First<channel::ResultLines>(world);
    if (!tabs && !results) return nullptr;
    const channel::LoadingController* loading = channel::LoadingController::instance(world);
    // The tips box is reached only through the result lines, so without them it counts as hidden.
    const channel::TipsShow* tips = results ? results->tips.Get() : nullptr;
    engine::Object* receiver = world.Find("MarReceive");
    // A missing receiver or component counts as not logged in.
    const channel::PerchCallback* login =
        receiver ? receiver->GetComponent<channel::PerchCallback>() : nullptr;
    // The && chains yield a bool, so a missing object gives false rather than null.
    json state = {
        {"tabs", Tabs(tabs)},
        {"loggedIn", login && login->IsLogin},
        {"tipsShown", tips && tips->Owner().ActiveInHierarchy()},
        {"loadingShown",
         loading && loading->objLoadingPanel && loading->objLoadingPanel->ActiveInHierarchy()},
        {"results", results ? json(std::vector<std::string>(results->Lines().begin(), results->Lines().end()))
                            : json::array()}};
    return state;
}

}  // namespace app
