#pragma once

#include "Records.h"
#include "Result.h"
#include "TextEncoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace evenmarch {

// A list is written in one encoding (its file's, else its race datafile's): whatever comes into
// it, typed or from another list or a troop file, is written in that encoding, and nothing typed
// is changed without a word. Each function is told the list's encoding and its race datafile's,
// which decides whether the list could be stored as UTF-8 instead.

// Text as shown or typed (UTF-8) in the list's encoding; refused, naming the characters, when
// the encoding cannot hold them.
ResultWith<std::string> InListEncoding(
    std::string_view shown, TextEncoding listEncoding, TextEncoding datafileEncoding);

// A unit from another list or a troop file with every text read as it is shown and written in
// the list's encoding; refused as InListEncoding is.
ResultWith<UnitRec> UnitInListEncoding(UnitRec unit, TextEncoding listEncoding, TextEncoding datafileEncoding);

// Whether the list may be stored as UTF-8 from now on: it is written in Windows-1252 and its
// race's datafile is not. A list copies its entries' names from the datafile, which it must
// keep matching byte for byte; a datafile in Windows-1252 keeps its lists in it.
bool ListCanBecomeUtf8(TextEncoding listEncoding, TextEncoding datafileEncoding);

// The units with every text read as it is shown and written in UTF-8. Two names of a troop type
// that were told apart only by their bytes (both showing the same) keep apart under a free name.
std::vector<UnitRec> UnitsAsUtf8(const std::vector<UnitRec>& units);

} // namespace evenmarch
