/*
 * Extends owning a feature so that the entry is also logged and put in use. Own runs the shared
 * cascade first; Use then hands the entry to its catalogue, which stores the choice and raises the
 * event.
 */
#include "game/data/ShopDataP.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/resources/TypeRegistry.h"
#include "game/data/ListShopDataP.h"
#include "game/flow/Services.h"

// A pure virtual destructor still needs a body, because the destructors of derived classes call
// it.
ShopDataP::~ShopDataP() = default;

void ShopDataP::Own() {
    // Owned and put in use in one commit.
    engine::PrefsBatch own;
    // False means this entry is already being owned further up the cascade; that outer call does
    // the logging and the Use.
    if (!OwnFeature()) return;
    Services::LogEvent("own", {{"id", ID}});
    // Comes after the cascade, so this entry, not a listed one from the same catalogue, ends up in
    // use.
    Use();
}

void ShopDataP::Use() {
    if (!Manager) {
        engine::Log::Error(
            fmt::format("ShopDataP.Use: '{}' ({}) has no Manager, so it cannot be put in use; "
                        "set Manager to the catalogue that holds it",
                        ID, Path()));
        return;
    }
    Manager->Use(*this);
}

bool ShopDataP::IsUsing() const {
    return Manager && Manager->UsingID() == ID;
}

void ShopDataP::RegisterType() {
    engine::TypeRegistry::Asset<ShopDataP>("ShopDataP")
        .Base<LockedFeatureData>()
        .Field("NameSprite", &ShopDataP::NameSprite)
        .Field("BGSprite", &ShopDataP::BGSprite)
        .Field("Manager", &ShopDataP::Manager)
        .Field("Price", &ShopDataP::Price);
}
