#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tobuna::test {

/// How often the monkey did each thing and got to each place, under names such as "input: tap" and
/// "reached: clear".
using Tally = std::map<std::string, std::int64_t>;

} // namespace tobuna::test
