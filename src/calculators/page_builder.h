#pragma once

#include <map>
#include <string>
#include <vector>

#include "calculators/description.h"

namespace kolvanti {

// Small helpers that every subject uses to describe its pages as data.

// A field and its caption label named after the same stem: "txt" + stem, "lbl" + stem.
FieldInfo Field(const std::string& stem, std::string caption);

// Element `index` of a control array: "lblTaso(3)".
std::string Indexed(const std::string& array, int index);

// A field whose caption label is element `index` of a label array.
FieldInfo LabelledField(std::string name, const std::string& labels, int index, std::string caption);

// An element of a field array with the same element of its label array ("txtX(1)", "lblX(1)").
FieldInfo Element(const std::string& stem, int index, std::string caption);

// The same field placed in a cell of the page's grid.
FieldInfo Cell(FieldInfo field, int row, int column);

// Three coordinate cells ("&x:", "&y:", "&z:", as many as `names`) in one grid
// row, labelled by consecutive elements of a label array from `firstLabel`.
void AddPointRow(Calculator& calculator, int row, const std::vector<std::string>& names, const std::string& labels,
                 int firstLabel);

// The formula frame (caption, lines, figure) and the explanation frame. Both
// frames are elements of the window's frame arrays; unless told otherwise, the
// element is the page's tab number.
struct Frames {
    std::string formulaCaption = "Kaavat";
    std::vector<std::string> formulas;
    std::string figure;
    std::vector<std::string> explanation;
    int formulaFrame = -1;
    int explanationFrame = -1;
};
void SetFrames(Calculator& calculator, Frames frames);

// The page's option frame: the option array, its frame element (-1: the
// window's one frame) and the frame's caption.
struct OptionFrame {
    std::string array;
    int frame = -1;
    std::string caption;
};

// One option of a page: its caption, the captions that differ from the page's
// defaults (labels or the button), and the input fields it hides (they get the placeholder).
struct ModeData {
    std::string caption;
    std::map<std::string, std::string> captions; // labels, headings or the button
    // Controls this mode hides: an input field (with its caption; it gets the
    // placeholder unless the page does without), an answer field (with its
    // caption) or any other control.
    std::vector<std::string> hidden;
    std::vector<std::string> cleared;  // fields emptied when the mode is chosen
    std::vector<std::string> formulas; // the formula lines in this mode; empty keeps the page's
    std::string figure;                // the figure in this mode; empty keeps the page's
    std::vector<std::string> angles;   // fields that hold an angle in this mode
};

// Gives the page its option array and modes. Each mode carries the page's whole
// state (every caption, the rows that can hide, the button, the formula and the
// figure), so selecting it restores the page whatever came before. Call it after
// the page's fields, headings and frames are set.
void SetModes(Calculator& calculator, OptionFrame options, const std::vector<ModeData>& modes);

} // namespace kolvanti
