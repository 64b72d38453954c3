// Writes a mixed exercise sheet for `kolvanti-laske --batch`: every registered
// calculator in every mode, both decimal signs and angle units, with the
// numbers a student types (whole numbers and decimals of one to four digits).
//   batch_requests [COUNT] > sheet.jsonl
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "calculators/registry.h"
#include "calculators/run.h"

namespace {

std::string Typed(std::mt19937& random, const std::string& sign)
{
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> whole(1, 400);
    const int k = kind(random);
    if (k < 5) return std::to_string(whole(random));
    // One to four significant digits, a few places after the sign.
    const int digits = std::uniform_int_distribution<int>(1, 4)(random);
    const int places = std::uniform_int_distribution<int>(1, digits)(random);
    std::string text = std::to_string(std::uniform_int_distribution<int>(1, 9999)(random) % static_cast<int>(std::pow(10, digits)));
    while (static_cast<int>(text.size()) <= places) text.insert(0, "0");
    text.insert(text.size() - static_cast<size_t>(places), sign);
    if (k == 9) text.insert(0, "-");
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 14000;
    std::mt19937 random(20261213);
    const auto& calculators = kolvanti::Registry();
    for (long i = 0; i < count; ++i) {
        const kolvanti::Calculator& c = calculators[static_cast<size_t>(i) % calculators.size()];
        const int modes = std::max<int>(1, static_cast<int>(c.modes.size()));
        const std::string sign = (i / 7) % 2 ? "," : ".";
        std::string line = "{\"id\": \"" + c.id() + "\", \"mode\": " + std::to_string((i / 3) % modes) +
                           ", \"decimal\": \"" + sign + "\", \"angle\": \"" + ((i / 5) % 2 ? "rad" : "deg") +
                           "\", \"fields\": {";
        bool first = true;
        for (const kolvanti::FieldInfo& f : c.inputs) {
            line += std::string(first ? "" : ", ") + "\"" + f.name + "\": \"" + Typed(random, sign) + "\"";
            first = false;
        }
        std::printf("%s}}\n", line.c_str());
    }
}
