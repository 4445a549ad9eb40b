/*
 * Names value as the record's one member, completing the declaration in the header.
 */
#include "extension/JsonDateTime.h"

#include "engine/core/RecordJson.h"

ROOMRUN_RECORD(VornExtension::JsonDateTime, value);
