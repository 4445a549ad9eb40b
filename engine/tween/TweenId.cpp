/*
 * Compares identifiers by kind first, so the number 5 never equals the text "5"; two unset ones
 * are equal, and keys compare by address.
 */
#include "engine/tween/TweenId.h"

namespace engine {

bool TweenId::operator==(const TweenId& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::None:
            return true;
        case Kind::Number:
            return number_ == other.number_;
        case Kind::Text:
            return text_ == other.text_;
        case Kind::Key:
            return key_ == other.key_;
    }
    return false;
}

}  // namespace engine
