/*
 * Maps shop cell statuses to their names through one shared table.
 */
#include "game/progress/ShopItemStatus.h"

namespace game {

const std::vector<std::pair<std::string, ShopItemStatus>>& ShopItemStatusNames() {
    static const std::vector<std::pair<std::string, ShopItemStatus>> names{
        {"normal", ShopItemStatus::normal},
        {"selected", ShopItemStatus::selected},
        {"inuse", ShopItemStatus::inuse}};
    return names;
}

const std::string& ShopItemStatusName(ShopItemStatus status) {
    for (const auto& [name, value] : ShopItemStatusNames())
        if (value == status) return name;
    // An unlisted value takes the first entry's name, so normal has to stay first in the table.
    return ShopItemStatusNames().front().first;
}

}  // namespace game
