/*
 * Checks that a run refuses to read or answer a field its calculator's description lacks, throwing
 * std::logic_error, and that it records, in order, each value it reads, notes and answers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "calculators/run.h"

namespace kolvanti {
namespace {

// Every calculator test runs with the name check on, so a compute function
// that reads a field its description lacks fails here rather than answering "13".
const bool namesChecked = (CheckFieldNames(true), true);

// txtLeveys isn't among the page's inputs.
void ReadsAMisspelledField(Run& r) { r.read("txtLeveys"); }
// Reads a listed field, but answers txtAla while the page lists txtPintaAla.
void WritesAMisspelledAnswer(Run& r) { r.answer("txtAla", r.read("txtPituus")); }

TEST(FieldNames, ARunRefusesNamesItsDescriptionLacks)
{
    // Makes the test depend on the name check having been switched on.
    ASSERT_TRUE(namesChecked);
    Calculator page{.window = "frmTesti", .button = "cmdTesti"};
    page.inputs = {{.name = "txtPituus"}};
    page.answers = {{.name = "txtPintaAla"}};
    Inputs inputs;
    inputs.fields = {{"txtPituus", "2"}};
    for (ComputeFn compute : {&ReadsAMisspelledField, &WritesAMisspelledAnswer}) {
        page.compute = compute;
        EXPECT_THROW(RunCalculator(page, inputs), std::logic_error);
    }
}

TEST(FieldNames, ARunRecordsTheValuesItUsed)
{
    Calculator page{.window = "frmTesti", .button = "cmdTesti"};
    page.inputs = {{.name = "txtPituus"}};
    page.answers = {{.name = "txtPintaAla"}};
    page.compute = [](kolvanti::Run& r) {
        const Real s = r.read("txtPituus");
        r.note("s²", s * s);
        r.answer("txtPintaAla", s * s / 3, 2);
    };
    Inputs inputs;
    inputs.fields = {{"txtPituus", "2"}};
    const Outcome o = RunCalculator(page, inputs);
    // Three values in order: the read input, the note, then the answer.
    ASSERT_EQ(o.values.size(), 3u);
    EXPECT_EQ(o.values[0].name, "txtPituus");
    EXPECT_EQ(o.values[1].name, "s²");
    ASSERT_NE(o.value("txtPintaAla"), nullptr);
    // The recorded answer is 4/3 rounded to two places.
    EXPECT_TRUE(*o.value("txtPintaAla") == Real::Decimal("1.33"));
}

}  // namespace
}  // namespace kolvanti
