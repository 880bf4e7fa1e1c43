#pragma once
// Finds the mutable state a C++ source keeps outside any object: variables at
// namespace scope, `static` data members and function-local `static`s, and
// anything `thread_local`, unless const or constexpr, however initialised (`=`,
// braces or parentheses). A reading of the text (comments, strings and
// preprocessor lines dropped), not a compiler: it knows our own style, not every
// corner of the language (a macro that expands to a declaration goes unseen).
#include <string>
#include <vector>

namespace stackshot::test {

struct MutableStatic {
    int line = 0;
    std::string name;
};

std::vector<MutableStatic> FindMutableStatics(const std::string& source);

}  // namespace stackshot::test
