// The link to the page that carries the inputs: its fragment holds the nine inputs by the
// names of strela-cli's arguments, in input order with their texts as typed (empty ones left
// out), then the fields of the report's title block that are filled in, by their names in the
// parameters' table ("variant=7&student=..."), then "mark=" with the decimal mark the inputs
// were typed with, encoded as a browser's URLSearchParams encodes them
// ("A=0%2C00012&L=200&...&mark=%2C"). The report's other parameters stay out.
#pragma once

#include "session/kept_work.h"

#include <string>
#include <string_view>

// The fragment for the work's inputs and title block, without the "#".
std::string InputsLinkFragment(const TKeptWork& work);

// The inputs that a fragment (without the "#") carries, decoded as URLSearchParams decodes
// them ("+" a space, %XX a byte, a "%" without two hexadecimal digits as it is, bytes that are
// not UTF-8 as U+FFFD), under the link's own mark (`markInForce` when the link names none
// or one that is not a usable mark); names not given leave their inputs empty, unknown names are
// passed over, of a name given twice the first counts (as URLSearchParams.get takes it), the
// report's parameters hold the title block's fields that the link gives (an empty one none).
TKeptWork ReadInputsLinkFragment(std::string_view fragment, char markInForce);

// The link for the work: `base` up to any "#" of its own, then "#" and the fragment.
std::string InputsLink(std::string_view base, const TKeptWork& work);
