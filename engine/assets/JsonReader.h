#pragma once
// Reads the fields of a JSON value into an asset, with one-line errors that name the
// file and the field path (`levels[2].name`).
//
// A type T is read by `ReadJson(const JsonReader&, T&)`, found by argument-dependent
// lookup: a module makes its own types readable by declaring that function next to
// them (say, Vector3 from `[x, y, z]`), without touching this file. Inside it, the
// reader stands for the value itself: check its Json(), read its fields or
// elements, or Fail().
//
// Every key of an object that no read asked for is reported as an unknown field,
// which catches typos in content. A read that fails leaves the target as it was;
// in CollectAll mode the load goes on to find more problems.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonReadContext.h"

namespace engine {

class JsonReader;

void ReadJson(const JsonReader& reader, bool& out);
void ReadJson(const JsonReader& reader, int& out);  // an integral number within int's range
void ReadJson(const JsonReader& reader, float& out);
void ReadJson(const JsonReader& reader, std::string& out);
template <class T>
void ReadJson(const JsonReader& reader, std::vector<T>& out);

// Names of an enum's values as written in content.
template <class E>
using EnumNames = std::initializer_list<std::pair<std::string_view, E>>;

class JsonReader {
public:
    // `file` names the value's file in messages and must outlive the reader;
    // `path` locates the value in it ("" for the top level).
    JsonReader(const nlohmann::json& value, std::string_view file, JsonReadContext& context, std::string path = {});
    JsonReader(nlohmann::json&&, std::string_view, JsonReadContext&, std::string = {}) = delete;

    const nlohmann::json& Json() const { return value_; }
    std::string_view File() const { return file_; }
    const std::string& Path() const { return path_; }
    JsonReadContext& Context() const { return context_; }

    // Fields of this object. Optional keeps `out` as it is (its default) when the key
    // is absent, and returns whether it was present.
    template <class T>
    void Required(std::string_view key, T& out) const {
        Field(key, true, [&out](const JsonReader& field) { ReadJson(field, out); });
    }
    template <class T>
    bool Optional(std::string_view key, T& out) const {
        return Field(key, false, [&out](const JsonReader& field) { ReadJson(field, out); });
    }

    template <class E>
    void Enum(std::string_view key, E& out, std::type_identity_t<EnumNames<E>> names) const {
        Field(key, true, [&](const JsonReader& field) { field.ReadEnum(out, names); });
    }
    template <class E>
    bool OptionalEnum(std::string_view key, E& out, std::type_identity_t<EnumNames<E>> names) const {
        return Field(key, false, [&](const JsonReader& field) { field.ReadEnum(out, names); });
    }

    // A nested object read by `read`, which gets the object's reader.
    void Object(std::string_view key, const std::function<void(const JsonReader&)>& read) const;

    // The name of another asset of type T (or derived), resolved when every file of
    // the load is read. `out` must stay where it is until then (a member of the asset).
    template <class T>
    void Reference(std::string_view key, T*& out) const {
        Field(key, true, [&out](const JsonReader& field) { field.DeferReference(typeid(T), Assign(out)); });
    }
    template <class T>
    bool OptionalReference(std::string_view key, T*& out) const {
        return Field(key, false, [&out](const JsonReader& field) { field.DeferReference(typeid(T), Assign(out)); });
    }
    // An array of names.
    template <class T>
    void Reference(std::string_view key, std::vector<T*>& out) const {
        Field(key, true, [&out](const JsonReader& field) {
            out.assign(field.Size(), nullptr);
            for (std::size_t i = 0; i < out.size(); ++i)
                field.VisitElement(i, [&out, i](const JsonReader& element) {
                    element.DeferReference(typeid(T), [&out, i](Asset& asset) { return Assign(out[i])(asset); });
                });
        });
    }

    bool Has(std::string_view key) const { return value_.is_object() && value_.contains(key); }
    // Accepts `key` without reading it, so it is not an unknown field.
    void Ignore(std::string_view key) const;
    // The object's keys, all accepted (for objects used as maps).
    std::vector<std::string> Keys() const;

    // This value as an array.
    std::size_t Size() const;
    template <class T>
    void Element(std::size_t index, T& out) const {
        VisitElement(index, [&out](const JsonReader& element) { ReadJson(element, out); });
    }

    // This value as one of `names`.
    template <class E>
    void ReadEnum(E& out, std::type_identity_t<EnumNames<E>> names) const {
        std::vector<std::string_view> known;
        for (const auto& [name, value] : names) {
            if (value_.is_string() && value_.get_ref<const std::string&>() == name) {
                out = value;
                return;
            }
            known.push_back(name);
        }
        FailOneOf(known);
    }

    // Throws `expected <expected>, got <this value>` at this value's path.
    [[noreturn]] void Fail(std::string_view expected) const;
    // Reports a rule the loader checks itself (a range, a combination of fields) for
    // the field `key` of this object ("" for this value); unlike Fail, in CollectAll
    // mode loading goes on.
    void Invalid(std::string_view key, std::string_view message) const;

    // Reports each key of this object that no read asked for.
    void CheckUnknownFields() const;

private:
    using ReadFn = std::function<void(const JsonReader&)>;

    bool Field(std::string_view key, bool required, const ReadFn& read) const;
    void VisitElement(std::size_t index, const ReadFn& read) const;
    void Visit(const nlohmann::json& value, std::string path, const ReadFn& read) const;
    void DeferReference(const std::type_info& type, std::function<bool(Asset&)> assign) const;
    [[noreturn]] void FailOneOf(const std::vector<std::string_view>& names) const;
    std::string ChildPath(std::string_view key) const;

    template <class T>
    static std::function<bool(Asset&)> Assign(T*& out) {
        static_assert(std::is_base_of_v<Asset, T>, "a reference names an asset");
        return [&out](Asset& asset) {
            T* typed = dynamic_cast<T*>(&asset);
            if (typed) out = typed;
            return typed != nullptr;
        };
    }

    const nlohmann::json& value_;
    std::string_view file_;
    JsonReadContext& context_;
    std::string path_;
    mutable std::set<std::string, std::less<>> asked_;  // keys some read asked for
};

template <class T>
void ReadJson(const JsonReader& reader, std::vector<T>& out) {
    const std::size_t size = reader.Size();
    if constexpr (std::is_same_v<T, bool>) {
        std::vector<bool> values(size);
        for (std::size_t i = 0; i < size; ++i) {
            bool value = false;
            reader.Element(i, value);
            values[i] = value;
        }
        out = std::move(values);
    } else {
        // Sized first so that elements do not move once read (references point into them).
        out.clear();
        out.resize(size);
        for (std::size_t i = 0; i < size; ++i) reader.Element(i, out[i]);
    }
}

}  // namespace engine
