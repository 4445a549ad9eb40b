/*
 * Pairs each PoseKind with its text name in one table, which serves both the lookup by name and
 * the enum's registration, so the two cannot disagree.
 */
#include "engine/anim/PoseKind.h"

#include <array>
#include <utility>

#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {
// The size is written out: with too few rows, the remainder would be filled with nameless Idle
// entries.
constexpr std::array<std::pair<std::string_view, PoseKind>, 11> kNames{{
    {"Idle", PoseKind::Idle},
    {"Locomotion", PoseKind::Locomotion},
    {"Falling", PoseKind::Falling},
    {"Climb", PoseKind::Climb},
    {"Attack", PoseKind::Attack},
    {"Click", PoseKind::Click},
    {"Open", PoseKind::Open},
    {"UseItem", PoseKind::UseItem},
    {"Dead", PoseKind::Dead},
    {"Landing", PoseKind::Landing},
    {"HardLanding", PoseKind::HardLanding},
}};
}  // namespace

std::span<const std::pair<std::string_view, PoseKind>> PoseKindNames() {
    return kNames;
}

std::optional<PoseKind> PoseKindFromName(std::string_view name) {
    // The match is exact, case included: "idle" finds nothing.
    for (const auto& [text, kind] : kNames)
        if (text == name) return kind;
    return std::nullopt;
}

void RegisterPoseKind() {
    TypeRegistry::Enum<PoseKind>("PoseKind", PoseKindNames());
}

}  // namespace engine
