// Writes TextId.h from the numbered string table: one enumerator for every
// row that carries a name; and StringTable.inc, every text as a UTF-16
// literal in number order, which the program searches instead of reading the
// table at run time. A row is "number<TAB>text" or
// "number<TAB>Name<TAB>text"; lines starting with '#' are comments. Names are
// identifiers starting with a capital letter, each used once; a number has at
// most one row. Any fault stops the build with the table's line number.
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Row
{
    long number = 0;
    std::string name;
};

struct Text
{
    long number = 0;
    std::string text;
};

std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

bool isName(const std::string &name)
{
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name.front())))
        return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool isNumber(const std::string &text)
{
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// The table's escapes are \n, \r, \t and \\; any other backslash stands
// for itself. The result is written back as a C++ literal's contents.
std::string literalOf(const std::string &raw)
{
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\\' && i + 1 < raw.size()) {
            const char next = raw[i + 1];
            if (next == 'n' || next == 'r' || next == 't' || next == '\\') {
                out += '\\';
                out += next;
                ++i;
                continue;
            }
        }
        if (c == '\\' || c == '"')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            const char octal[] = {'\\', char('0' + ((c >> 6) & 7)), char('0' + ((c >> 3) & 7)),
                char('0' + (c & 7)), 0};
            out += octal;
            continue;
        }
        out += c;
    }
    return out;
}

// Writes `text` to `path` unless the file already holds it, so that an
// unchanged output does not rebuild what includes it.
bool writeIfChanged(const std::string &path, const std::string &text)
{
    std::ifstream previous(path);
    std::ostringstream previousText;
    previousText << previous.rdbuf();
    if (previous && previousText.str() == text)
        return true;
    std::ofstream output(path, std::ios::trunc);
    output << text;
    return bool(output);
}

int fail(const std::string &path, int lineNumber, const std::string &what)
{
    std::cerr << path << ':' << lineNumber << ": " << what << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: veltro-text-ids strings.tsv TextId.h StringTable.inc\n";
        return 2;
    }
    const std::string inputPath = argv[1];
    std::ifstream input(inputPath);
    if (!input) {
        std::cerr << inputPath << ": cannot be read\n";
        return 1;
    }

    std::vector<Row> rows;
    std::map<long, std::string> texts;
    std::set<long> numbers;
    std::set<std::string> names;
    std::string line;
    for (int lineNumber = 1; std::getline(input, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string> fields = splitTabs(line);
        if (fields.size() < 2 || fields.size() > 3 || !isNumber(fields[0]))
            return fail(inputPath, lineNumber, "expected number<TAB>[Name<TAB>]text");
        const long number = std::stol(fields[0]);
        if (!numbers.insert(number).second)
            return fail(inputPath, lineNumber, "number " + fields[0] + " appears twice");
        texts[number] = fields.back();
        if (fields.size() == 2)
            continue;
        const std::string &name = fields[1];
        if (!isName(name))
            return fail(inputPath, lineNumber, "'" + name + "' is not a name");
        if (!names.insert(name).second)
            return fail(inputPath, lineNumber, "name " + name + " appears twice");
        rows.push_back({number, name});
    }

    std::ostringstream header;
    header << "// Generated from resources/strings.tsv by veltro-text-ids; do not edit.\n"
              "#pragma once\n\n"
              "// The numbers of the texts the program names in code.\n"
              "enum class TextId : int {\n";
    for (const Row &row : rows)
        header << "    " << row.name << " = " << row.number << ",\n";
    header << "};\n";

    std::ostringstream table;
    table << "// Generated from resources/strings.tsv by veltro-text-ids; do not edit.\n";
    for (const auto &[number, text] : texts)
        table << "{" << number << ", u\"" << literalOf(text) << "\"},\n";

    // Rewrite only when the text changed, so that an edit of an unnamed text
    // does not rebuild every file that includes the header.
    return writeIfChanged(argv[2], header.str()) && writeIfChanged(argv[3], table.str()) ? 0 : 1;
}
