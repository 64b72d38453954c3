/*
 * Searches for inputs on which a page, in one mode, yields a filled worked solution: three fixed
 * patterns of small whole numbers first, then random ones from a fixed seed, so every call gives
 * the same example. The first attempt whose run fills a case is returned, and nothing after 400
 * attempts.
 */
#include <algorithm>
#include <random>

#include "calculators/declared_messages.h"
#include "calculators/worked.h"

namespace kolvanti {

std::optional<WorkedExample> FindWorkedExample(const Calculator& page, int mode, const NumberFormat& format)
{
    // The prime checker answers only in messages: its verdicts are its results.
    const bool answersInMessages =
        std::none_of(page.worked.begin(), page.worked.end(), [](const WorkedCase& c) { return !c.verdict; });
    std::mt19937 random(20);
    const size_t n = page.inputs.size();
    for (int attempt = 0; attempt < 400; ++attempt) {
        Inputs in;
        in.mode = mode;
        in.format = format;
        for (size_t i = 0; i < n; ++i) {
            std::string text;
            switch (attempt) {
            case 0: text = std::to_string(i + 3); break;
            case 1: text = std::to_string(i + 2); break;
            // Example: fields 0, 1 and 2 get 1, 5 and 4.
            case 2: text = std::to_string((i * i + 3 * i) % 7 + 1); break;
            default: {
                // Values −6 to 12, with 0 replaced by 1; about one in four gets a decimal half.
                const int v = static_cast<int>(random() % 19) - 6;
                text = std::to_string(v == 0 ? 1 : v);
                if (random() % 4 == 0) text += format.decimalSign + "5";
            }
            }
            in.fields[page.inputs[i].name] = text;
        }
        SelectMode(page, in);
        Outcome out = RunCalculator(page, in);
        if (!out.messages.empty() && !answersInMessages) continue;
        WorkedSolution solution = FillWorked(page, out, in);
        if (solution.lines.empty()) continue;
        return WorkedExample{std::move(in), std::move(out), std::move(solution.lines)};
    }
    return std::nullopt;
}

}  // namespace kolvanti
