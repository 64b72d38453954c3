/*
 * Shared answer helpers that each end in Run::copy: AnswerAndCopy copies the rounded value it
 * writes, and CopyCaptioned builds caption-and-value lines for CopyLines.
 */
#include "calculators/answers.h"

namespace kolvanti {

void AnswerAndCopy(Run& r, std::string_view field, const Real& value) { r.copy(r.answer(field, value)); }

void CopyLines(Run& r, const std::vector<std::string>& lines)
{
    std::string text;
    // Lines join with no trailing separator.
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    r.copy(std::move(text));
}

void CopyCaptioned(Run& r, const std::vector<CaptionedValue>& lines)
{
    std::vector<std::string> texts;
    for (const CaptionedValue& line : lines) texts.push_back(line.caption + r.shown(line.value));
    CopyLines(r, texts);
}

}  // namespace kolvanti
