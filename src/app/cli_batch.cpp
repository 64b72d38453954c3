// --batch: one JSON request a line, one JSON result a line.
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <charconv>
#include <cmath>
#include <istream>

#include "app/cli_output.h"

namespace kolvanti::cli {
namespace {

// A JSON number as a field's text: its shortest round-trip form with the
// request's decimal sign, as a script would have typed it.
std::string NumberText(double value, const NumberFormat& format)
{
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    std::string text;
    for (const char* p = buf; p != end; ++p) {
        if (*p == '.') {
            text += format.decimalSign;
        } else {
            text += *p == 'e' ? 'E' : *p;
        }
    }
    return text;
}

// Where Qt's parser stopped, as a column of characters: it counts bytes, and a
// line may hold letters of two bytes ("ä").
int Column(const std::string& line, int offset)
{
    int column = 0;
    for (int i = 0; i < offset && i < static_cast<int>(line.size()); ++i)
        column += (static_cast<unsigned char>(line[static_cast<size_t>(i)]) & 0xC0) != 0x80;
    return std::max(1, column);
}

struct Request {
    std::string id;
    FieldTexts fields;
    Inputs inputs;
};

// One batch line into a request; the reason when the line is not one. The
// fields are read last, since their numbers take the line's decimal sign.
std::optional<std::string> ReadRequest(const std::string& line, Request& request)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &parse);
    if (parse.error != QJsonParseError::NoError)
        return "column " + std::to_string(Column(line, parse.offset)) + ": " + parse.errorString().toStdString();
    if (!document.isObject()) return std::string("column 1: a line holds one object, starting with {");
    const QJsonObject object = document.object();
    if (const QJsonValue id = object.value("id"); id.isString()) request.id = id.toString().toStdString();

    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString name = it.key();
        const QJsonValue v = it.value();
        if (name == "id") {
            if (!v.isString()) return std::string("\"id\" must be a string");
        } else if (name == "mode") {
            const double mode = v.toDouble(-1);
            if (!v.isDouble() || mode < 0 || mode > 999999 || mode != std::floor(mode))
                return std::string("\"mode\" must be a non-negative whole number");
            request.inputs.mode = static_cast<int>(mode);
        } else if (name == "fields") {
            if (!v.isObject()) return std::string("\"fields\" must be an object");
        } else if (name == "decimal") {
            if (v.toString() != "," && v.toString() != ".") return std::string("\"decimal\" must be \",\" or \".\"");
            request.inputs.format.decimalSign = v.toString().toStdString();
        } else if (name == "angle") {
            if (v.toString() != "deg" && v.toString() != "rad") return std::string("\"angle\" must be \"deg\" or \"rad\"");
            request.inputs.angleUnit = v.toString() == "deg" ? AngleUnit::Degrees : AngleUnit::Radians;
        } else {
            return "unknown member \"" + name.toStdString() + "\"";
        }
    }
    if (!object.contains("id")) return std::string("\"id\" is missing");

    const QJsonObject fields = object.value("fields").toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string field = it.key().toStdString();
        if (it.value().isString()) {
            request.fields.emplace_back(field, it.value().toString().toStdString());
        } else if (it.value().isDouble()) {
            request.fields.emplace_back(field, NumberText(it.value().toDouble(), request.inputs.format));
        } else {
            return "the text of " + field + " must be a string or a number";
        }
    }
    return std::nullopt;
}

}  // namespace

int RunBatch(const Inputs& defaults, std::istream& in, std::ostream& out, bool worked)
{
    int status = 0;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        // Editors on some systems start a UTF-8 file with a byte order mark.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Request request{{}, {}, defaults};
        Outcome outcome;
        WorkedSolution solution;
        auto error = ReadRequest(line, request);
        if (!error) error = Calculate(request.id, request.fields, request.inputs, outcome, nullptr, worked ? &solution : nullptr);
        if (error) {
            out << '{';
            if (!request.id.empty()) out << "\"id\": " << Json(request.id) << ", ";
            out << "\"line\": " << number << ", \"error\": " << Json(*error) << "}\n";
            status = 1;
        } else {
            PrintJson(request.id, outcome, out, number, worked ? &solution : nullptr);
        }
        out.flush();  // a caller may be waiting for each answer in turn
    }
    return status;
}

}  // namespace kolvanti::cli
