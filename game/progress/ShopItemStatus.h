#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

/// The look of a shop cell: plain, chosen for a preview (offers buy or use), or the item in use.
enum class ShopItemStatus { normal = 0, selected = 1, inuse = 2 };

/// The names scene files and the state dump give the statuses.
const std::vector<std::pair<std::string, ShopItemStatus>>& ShopItemStatusNames();
/// The name of `status` ("normal" for a value outside the table).
const std::string& ShopItemStatusName(ShopItemStatus status);

}  // namespace game
