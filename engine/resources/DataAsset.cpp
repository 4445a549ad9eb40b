/*
 * Holds the out-of-line definition of the DataAsset destructor.
 */
#include "engine/resources/DataAsset.h"

namespace engine {

DataAsset::~DataAsset() = default;

}  // namespace engine
