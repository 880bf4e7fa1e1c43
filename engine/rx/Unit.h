#pragma once
namespace engine::rx {

// The value carried by a stream whose notifications carry no data.
struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

}  // namespace engine::rx
