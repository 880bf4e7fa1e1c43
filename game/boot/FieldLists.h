#pragma once
// The field lists of the designers' guide (content/README.md), made from the
// loaders' rule tables so the guide says what the loader and the validator
// refuse: one Markdown table per asset type, in a fixed order, then one per
// layout kind.
// `stackshot validate --fields` prints them; `make content-fields` puts them
// in the guide, and a test fails when the guide's copy differs.
//
// Not here: the rules themselves (each asset's loader holds its table) and
// the fields a table does not cover (references, rules between fields).
#include <string>

namespace stackshot {

std::string FieldListsMarkdown();

}  // namespace stackshot
