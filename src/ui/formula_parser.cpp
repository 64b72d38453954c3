/*
 * Turns the node tree that markup::Parse returns into formula boxes, one box per node, by
 * recursing through each node's items and its optional index, subscript and superscript. The node
 * kind alone picks the box class, and child positions in items are fixed per kind. Parse builds
 * either the whole line or, when the line holds exactly one item, that item alone, so a single box
 * is not wrapped in a one-item Row.
 */
#include "ui/formula_parser.h"

#include "calculators/formula_markup.h"

namespace kolvanti::formula {
namespace {

using Kind = markup::Node::Kind;

BoxPtr Build(markup::Node& node);

// Keeps the concrete Row type because Bars takes a Row, not any box.
std::unique_ptr<Row> BuildRow(markup::Node& node)
{
    auto row = std::make_unique<Row>();
    for (markup::Node& item : node.items) row->add(Build(item));
    return row;
}

BoxPtr Build(markup::Node& node)
{
    switch (node.kind) {
    case Kind::Text:
        return std::make_unique<Text>(QString::fromStdString(node.text));
    case Kind::Row:
        return BuildRow(node);
    case Kind::Fraction:
        // Assumes the markup parser gave a fraction exactly a numerator and a denominator as items
        // 0 and 1.
        return std::make_unique<Fraction>(Build(node.items[0]), Build(node.items[1]));
    case Kind::Root:
        return std::make_unique<Root>(Build(node.items[0]), node.index ? Build(*node.index) : nullptr);
    case Kind::Script: {
        auto script = std::make_unique<Script>(Build(node.items[0]));
        if (node.sub) script->set(false, Build(*node.sub));
        if (node.sup) script->set(true, Build(*node.sup));
        return script;
    }
    case Kind::VecBar:
    case Kind::VecArrow:
        return std::make_unique<VectorMark>(Build(node.items[0]), node.kind == Kind::VecArrow);
    case Kind::NotEqual:
        return std::make_unique<NotEqual>();
    case Kind::Bars:
        return std::make_unique<Bars>(BuildRow(node.items[0]));
    case Kind::Cases: {
        std::vector<BoxPtr> rows;
        for (markup::Node& item : node.items) rows.push_back(Build(item));
        return std::make_unique<Cases>(std::move(rows));
    }
    }
    // Reached only for a kind the switch does not list, which then sets as an empty row.
    return std::make_unique<Row>();
}

}  // namespace

BoxPtr Parse(std::string_view text)
{
    markup::Node line = markup::Parse(text);
    // A lone fraction is the fraction itself.
    if (line.items.size() == 1) return Build(line.items.front());
    return Build(line);
}

}  // namespace kolvanti::formula
