// The icon book: which model each sprite's picture is made from, found by the
// sprite's name or its greyed name, and redrawn only when the model changes.
#include <gtest/gtest.h>

#include "engine/render/IconBook.h"
#include "engine/render/MeshRenderer.h"
#include "engine/renderdata/Material.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace stackshot::test {
using namespace engine;
namespace {

IconModel OneBox(float size) { return {{{MeshKind::Box, Matrix4::Scale({size, size, size}), Color::White()}}}; }

TEST(IconBook, GreyNamesShowTheirBasesPictureAndOnlyAChangedModelIsRedrawn) {
    IconBook book;
    book.Add("axe", OneBox(1));
    ASSERT_NE(book.Find("axe"), nullptr);
    EXPECT_EQ(book.Find("axe_grey"), book.Find("axe"));
    EXPECT_EQ(book.Find("spear"), nullptr);
    EXPECT_EQ(book.Find("_grey"), nullptr);
    EXPECT_EQ(book.Find("axe")->version, 0);
    book.Add("axe", OneBox(1));  // the same model again: nothing to redraw
    EXPECT_EQ(book.Find("axe")->version, 0);
    book.Add("axe", OneBox(2));
    EXPECT_EQ(book.Find("axe")->version, 1);
    EXPECT_EQ(book.entries().size(), 1u);
}

TEST(IconBook, AnObjectsModelHoldsItsMeshesAndItsChildrensInItsOwnSpace) {
    Runtime rt;
    rt.scenes().SetBuildList({"Main"});
    rt.scenes().LoadScene("Main");
    GameObject& root = GameObject::Create("Weapon");
    root.transform().SetPosition({100, 0, 0});  // where it stands does not matter
    auto& blade = root.AddComponent<MeshRenderer>(MeshKind::Box);
    blade.meshScale = {1, 2, 3};
    blade.material().color = Color(1, 0, 0, 1);
    GameObject& grip = GameObject::Create("Grip", &root.transform(), /*active=*/false);  // hidden parts too
    grip.transform().SetLocalPosition({0, -1, 0});
    grip.AddComponent<MeshRenderer>(MeshKind::Cylinder);
    const IconModel m = IconBook::FromObject(root);
    ASSERT_EQ(m.parts.size(), 2u);
    EXPECT_EQ(m.parts[0].mesh, MeshKind::Box);
    EXPECT_EQ(m.parts[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(m.parts[0].model.MultiplyPoint3x4({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(m.parts[1].mesh, MeshKind::Cylinder);
    EXPECT_EQ(m.parts[1].model.GetPosition(), Vector3(0, -1, 0));
}

}  // namespace
}  // namespace stackshot::test
