#include "tests/architecture/MutableStatics.h"

#include <cctype>
#include <regex>

namespace stackshot::test {
namespace {

// The text with comments, string and character literals and preprocessor lines
// blanked out; newlines stay, so line numbers hold.
std::string Blank(const std::string& s) {
    std::string out = s;
    size_t i = 0;
    auto blankTo = [&](size_t end) {
        for (; i < end && i < out.size(); ++i)
            if (out[i] != '\n') out[i] = ' ';
    };
    bool lineStart = true;
    while (i < out.size()) {
        const char c = out[i];
        if (lineStart && c == '#') {
            size_t end = i;
            while (end < out.size() && (out[end] != '\n' || out[end - 1] == '\\')) ++end;
            blankTo(end);
            continue;
        }
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            blankTo(out.find('\n', i));
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            const size_t end = out.find("*/", i + 2);
            blankTo(end == std::string::npos ? out.size() : end + 2);
        } else if (c == 'R' && i + 1 < out.size() && out[i + 1] == '"') {
            const size_t open = out.find('(', i);
            const std::string close = ")" + out.substr(i + 2, open - i - 2) + "\"";
            const size_t end = out.find(close, open);
            blankTo(end == std::string::npos ? out.size() : end + close.size());
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(out[i - 1]))))) {
            // The quotes stay, so that an argument that was a literal still reads as one.
            size_t end = i + 1;
            while (end < out.size() && out[end] != c && out[end] != '\n') end += out[end] == '\\' ? 2 : 1;
            ++i;
            blankTo(end);
            if (i < out.size() && out[i] == c) ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// Drops template arguments, so that the parentheses of `std::function<void(int)>`
// do not look like a function's.
std::string WithoutAngles(const std::string& s) {
    std::string out;
    int depth = 0;
    for (char c : s) {
        if (c == '<') ++depth;
        else if (c == '>' && depth > 0) --depth;
        else if (depth == 0) out += c;
    }
    return out;
}

bool Has(const std::string& s, const char* word) {
    return std::regex_search(s, std::regex(std::string("\\b") + word + "\\b"));
}

// True when the text between the parentheses of `T name(...)` can only be
// arguments, not parameters: a literal, a braced list or an expression.
bool LooksLikeArguments(const std::string& inside) {
    static const std::regex literal("^\\s*([-+0-9\"'{!~&*(]|true\\b|false\\b|nullptr\\b)");
    static const std::regex expression("[-+/%|^?]|\\w\\.\\w|\\w\\(");  // a call, not `void (*f)(int)`
    return std::regex_search(inside, literal) || std::regex_search(inside, expression);
}

// The name of a variable initialised with parentheses, `T (*name)(...)` or
// `T name(arguments)`, or "". Inside code a `static` one is always a variable (a
// block cannot declare a static function); elsewhere only when what the
// parentheses hold cannot be parameters.
std::string ParenthesisedVariable(const std::string& decl, bool inCode) {
    std::smatch m;
    static const std::regex functionPointer("^[^()]*\\(\\s*\\*\\s*(\\w+)\\s*\\)\\s*\\(");
    if (std::regex_search(decl, m, functionPointer)) return m[1];
    static const std::regex constructed("^[^()]*\\w[\\s\\*&]+(\\w+)\\s*\\((.*)\\)\\s*$");
    if (!std::regex_search(decl, m, constructed)) return "";
    return inCode || LooksLikeArguments(m[2]) ? std::string(m[1]) : "";
}

// The declared name when `decl` (up to its initializer) declares a variable that
// can change, or "". `inCode`: the statement stands in a function body.
std::string MutableVariable(const std::string& statement, bool inCode) {
    std::string decl = std::regex_replace(WithoutAngles(statement), std::regex("^\\s*(public|private|protected)\\s*:"), "");
    if (const size_t eq = decl.find('='); eq != std::string::npos) decl = decl.substr(0, eq);
    if (decl.find("operator") != std::string::npos) return "";
    static const std::regex notVariable(
        "^\\s*(using|typedef|class|struct|union|enum|namespace|template|friend|return|static_assert|concept|"
        "public|private|protected|extern|goto|case|default|break|continue|delete)\\b");
    if (std::regex_search(decl, notVariable)) return "";
    if (Has(decl, "constexpr") || Has(decl, "constinit")) return "";
    if (const size_t paren = decl.find('('); paren != std::string::npos) {
        // const, unless it only points at const (as below).
        const std::string head = decl.substr(0, paren);
        const size_t star = head.find_last_of("*&");
        if (Has(head, "const") && (star == std::string::npos || Has(head.substr(star), "const"))) return "";
        return ParenthesisedVariable(decl, inCode);
    }
    // const, unless it only points at const: `const char* p` can change.
    if (Has(decl, "const")) {
        const size_t star = decl.find_last_of("*&");
        if (star == std::string::npos || Has(decl.substr(star), "const")) return "";
    }
    std::smatch m;
    static const std::regex declarator("[\\w:\\]\\s\\*&]+[\\s\\*&](?:\\w+::)*(\\w+)\\s*(\\[[^\\]]*\\])?\\s*$");
    if (!std::regex_search(decl, m, declarator)) return "";
    // A declaration has a type and a name: at least two words.
    static const std::regex twoWords("\\w[\\w:]*[\\s\\*&]+[\\*&\\s]*\\w");
    if (!std::regex_search(decl, twoWords)) return "";
    return m[1];
}

}  // namespace

std::vector<MutableStatic> FindMutableStatics(const std::string& source) {
    const std::string text = Blank(source);
    enum class Scope { Namespace, Class, Code, Enum };
    std::vector<Scope> scopes;
    std::vector<MutableStatic> found;
    std::string statement;
    int line = 1, statementLine = 1;
    auto inNamespace = [&] {
        for (Scope s : scopes)
            if (s != Scope::Namespace) return false;
        return true;
    };
    auto consider = [&] {
        if (scopes.empty() || scopes.back() != Scope::Enum) {
            const bool isStatic = Has(statement, "static") || Has(statement, "thread_local");
            if (inNamespace() || isStatic) {
                std::string decl = statement;
                // A class-level `static` function or a local one is not state.
                const bool inCode = !scopes.empty() && scopes.back() == Scope::Code;
                if (std::string name = MutableVariable(decl, inCode); !name.empty()) found.push_back({statementLine, name});
            }
        }
        statement.clear();
    };
    for (char c : text) {
        if (c == '\n') ++line;
        if (statement.find_first_not_of(" \t\n") == std::string::npos && !std::isspace(static_cast<unsigned char>(c)))
            statementLine = line;
        if (c == ';') {
            consider();
        } else if (c == '{') {
            const std::string head = WithoutAngles(statement);
            Scope kind = Scope::Code;
            if (Has(head, "namespace") || Has(head, "extern")) kind = Scope::Namespace;
            else if (Has(head, "enum")) kind = Scope::Enum;
            else if (std::regex_search(head, std::regex("\\b(class|struct|union)\\b")) &&
                     head.find('(') == std::string::npos && head.find('=') == std::string::npos)
                kind = Scope::Class;
            // A brace-initialised variable: `T name{...}` or `T name = {...}`.
            if (kind == Scope::Code && head.find('(') == std::string::npos) consider();
            else if (kind == Scope::Code && head.find('=') != std::string::npos) consider();
            statement.clear();
            scopes.push_back(kind);
        } else if (c == '}') {
            if (!scopes.empty()) scopes.pop_back();
            statement.clear();
        } else if (c == ',' && !scopes.empty() && scopes.back() == Scope::Enum) {
            statement.clear();
        } else {
            statement += c;
        }
    }
    return found;
}

}  // namespace stackshot::test
