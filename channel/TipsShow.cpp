/*
 * Hides the tips box from a coroutine that waits, then deactivates its owner.
 */
#include "channel/TipsShow.h"

#include "engine/core/Object.h"

namespace channel {

engine::Routine TipsShow::waitHideTips() {
    co_await engine::WaitForSeconds{hideSeconds};
    Owner().SetActive(false);
}

}  // namespace channel
