/*
 * Drops each mnemonic marker: an "&" followed by another character vanishes, and that character is
 * kept.
 */
#include "core/captions.h"

namespace kolvanti {

std::string WithoutMnemonics(std::string_view caption)
{
    std::string shown;
    shown.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

}  // namespace kolvanti
