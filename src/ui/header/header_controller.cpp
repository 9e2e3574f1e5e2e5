#include "ui/header/header_controller.h"

#include <algorithm>

namespace rm {

void HeaderController::Show(IShowHeader& owner) {
    const Ref<IShowHeader> ref(&owner);
    if (std::ranges::find(showingHeaderList, ref) == showingHeaderList.end()) showingHeaderList.push_back(ref);
}

void HeaderController::Pop(IShowHeader& owner) {
    std::erase(showingHeaderList, Ref<IShowHeader>(&owner));
}

}  // namespace rm
