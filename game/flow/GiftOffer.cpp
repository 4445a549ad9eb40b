#include "game/flow/GiftOffer.h"

#include <utility>

void GiftOffer::Get() {
    if (!OnGet) return;
    // Cleared before it runs, so a grant that asks again grants nothing more.
    std::function<void()> get = std::move(OnGet);
    OnGet = nullptr;
    get();
}
