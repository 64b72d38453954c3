#pragma once

#include <string>
#include <string_view>

namespace kolvanti {

// A caption as it is shown: "&" marks the next letter as the mnemonic and
// "&&" shows one "&" ("&Laske" is "Laske", "Funktiot && yhtälöt" is "Funktiot & yhtälöt").
// A lone "&" at the end marks nothing and stays.
std::string WithoutMnemonics(std::string_view caption);

}  // namespace kolvanti
