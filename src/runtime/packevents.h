#pragma once

#include "runtime/events.h"
#include "runtime/packbytes.h"

#include <cstddef>
#include <vector>

// A level's event rows in its packed bytes: every field of every condition and action.
namespace runtime::packing {

void writeRows(Writer &out, const std::vector<EventRow> &rows);

// The rows, each item's enums in range and its object file among the level's `kinds` (or none
// for an item that names none); the first fault fails `in`.
std::vector<EventRow> readRows(Reader &in, std::size_t kinds);

} // namespace runtime::packing
