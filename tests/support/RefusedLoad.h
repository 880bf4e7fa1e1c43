#pragma once
// Checks that a content load is refused with one line that names what it must:
// the file, the field, the object, the reason.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/assets/AssetError.h"

namespace stackshot::test {

inline void ExpectRefused(const std::function<void()>& load, std::initializer_list<std::string> mentions) {
    try {
        load();
        ADD_FAILURE() << "loaded";
    } catch (const engine::AssetError& error) {
        const std::string line = error.what();
        for (const std::string& m : mentions)
            EXPECT_NE(line.find(m), std::string::npos) << "no \"" << m << "\" in: " << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

}  // namespace stackshot::test
