/*
 * Checks that FullTypeName gives a type's name with its namespaces and ClassName the name without
 * them.
 */
#include "engine/base/TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

namespace stackshot::test {

// Declared outside the unnamed namespace, which would otherwise become part of the full names.
struct Plain {};
template <class T>
struct Holder {};

namespace {

// ClassName drops only the outer type's namespaces; a template argument keeps its own.
TEST(TypeName, FullNamesKeepTheNamespacesAndClassNamesDropThem) {
    struct Case {
        std::type_index type;
        const char* full;
        const char* own;
    } cases[] = {
        {typeid(Plain), "stackshot::test::Plain", "Plain"},
        {typeid(Holder<Plain>), "stackshot::test::Holder<stackshot::test::Plain>", "Holder<stackshot::test::Plain>"},
        {typeid(int), "int", "int"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        EXPECT_EQ(engine::FullTypeName(c.type), c.full);
        EXPECT_EQ(engine::ClassName(c.type), c.own);
    }
    EXPECT_EQ(engine::FullTypeName<Plain>(), "stackshot::test::Plain");
}

}  // namespace
}  // namespace stackshot::test
