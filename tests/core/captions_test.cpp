#include "core/captions.h"

#include <gtest/gtest.h>

namespace kolvanti {
namespace {

TEST(Captions, MnemonicMarksGoAndDoubledAmpersandsShowOne)
{
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"&Laske", "Laske"},
        {"Sivu &a:", "Sivu a:"},
        {"Funktiot && yhtälöt", "Funktiot & yhtälöt"},
        {"&&&x", "&x"},       // a shown "&", then the mark of x
        {"Ala &ä", "Ala ä"},  // a mark before a letter of two bytes keeps both
        {"a &", "a &"},       // nothing follows: nothing to mark
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutMnemonics(c.caption), c.shown) << c.caption;
}

}  // namespace
}  // namespace kolvanti
