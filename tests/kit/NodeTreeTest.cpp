#include "kit/2D/ImageNode.h"
#include "kit/2D/Node.h"
#include "kit/2D/RectangleNode.h"

#include "tests/support/TestEnv.h"

#include <QPointer>
#include <gtest/gtest.h>

using kit::Node;

namespace {

constexpr double kTol = 1e-9;

void expectNear(QPointF got, QPointF want) {
    EXPECT_NEAR(got.x(), want.x(), kTol);
    EXPECT_NEAR(got.y(), want.y(), kTol);
}

} // namespace

// A box 100 x 50 placed at (10, 20); rotation turns it clockwise on screen
// about the centre of the scaled box, scale grows it from its top-left corner.
TEST(NodeGeometry, OwnFrameMapsToSurfaceAndBack) {
    struct Case {
        const char* name;
        double sx, sy, angle;
        QPointF local, surface;
    } cases[] = {
        {"plain corner", 1, 1, 0, {0, 0}, {10, 20}},
        {"plain far corner", 1, 1, 0, {100, 50}, {110, 70}},
        {"scaled far corner", 2, 2, 0, {100, 50}, {210, 120}},
        {"scaled unevenly", 2, 0.5, 0, {100, 50}, {210, 45}},
        {"turned centre stays", 1, 1, 90, {50, 25}, {60, 45}},
        // (-50, -25) from the centre turned a quarter clockwise is (25, -50).
        {"turned corner", 1, 1, 90, {0, 0}, {85, -5}},
        {"turned back", 1, 1, -90, {0, 0}, {35, 95}},
        // Scaled box 200 x 100 about its centre (110, 70): the corner swaps ends.
        {"half turn of a scaled box", 2, 2, 180, {0, 0}, {210, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node n;
        n.SetPosition(10, 20);
        n.SetSize(100, 50);
        n.SetScale(c.sx, c.sy);
        n.SetRotationAngle(c.angle);
        expectNear(n.LocalToAbsolute(c.local), c.surface);
        QPointF back;
        ASSERT_TRUE(n.AbsoluteToLocal(c.surface, back));
        expectNear(back, c.local);
    }
}

TEST(NodeGeometry, ChildrenMoveScaleAndTurnWithTheirParent) {
    Node parent;
    parent.SetPosition(100, 100);
    parent.SetSize(40, 40);
    auto* child = new Node(&parent);
    child->SetPosition(10, 0);
    child->SetSize(10, 10);
    expectNear(child->LocalToAbsolute({0, 0}), {110, 100});

    // A quarter turn of the parent about its centre (120, 120) takes the
    // child's corner, 10 right of the parent's corner, to below-right.
    parent.SetRotationAngle(90);
    expectNear(child->LocalToAbsolute({0, 0}), {140, 110});

    parent.SetRotationAngle(0);
    parent.SetScale(2);
    expectNear(child->LocalToAbsolute({10, 10}), {140, 120});
    EXPECT_DOUBLE_EQ(child->AbsoluteWidth(), 20);

    parent.SetPosition(0, 0);
    expectNear(child->LocalToAbsolute({0, 0}), {20, 0});
}

TEST(NodeGeometry, ANodeScaledToNothingHasNoOwnFrame) {
    Node n;
    n.SetSize(10, 10);
    n.SetScale(0, 1);
    QPointF p(7, 7);
    EXPECT_FALSE(n.AbsoluteToLocal({1, 1}, p));
    EXPECT_EQ(p, QPointF(7, 7));
}

TEST(NodeAppearance, OpacityVisibilityAndEnablingAreInherited) {
    Node root;
    auto* group = new Node(&root);
    auto* leaf = new Node(group);
    group->SetOpacity(0.5);
    leaf->SetOpacity(0.4);
    EXPECT_DOUBLE_EQ(leaf->AbsoluteOpacity(), 0.2);
    leaf->SetOpacity(1.5);
    EXPECT_DOUBLE_EQ(leaf->Opacity(), 1.0);

    group->SetVisible(false);
    EXPECT_TRUE(leaf->Visible());
    EXPECT_FALSE(leaf->AbsoluteVisible());
    group->SetEnabled(false);
    EXPECT_FALSE(leaf->AbsoluteEnabled());
}

// The topmost hit-testable node under a point takes it. The fixture holds a
// button column, a disabled button, a group that is not hit-testable itself
// but holds one that is, a clipping strip and a node faded to nothing.
class NodeHitTest : public ::testing::Test {
protected:
    Node root;
    Node* make(Node* parent, const char* name, double x, double y, double w, double h) {
        auto* n = new Node(parent);
        n->setObjectName(name);
        n->SetPosition(x, y);
        n->SetSize(w, h);
        return n;
    }
    void SetUp() override {
        root.SetHitTest(false);
        root.SetSize(400, 400);
        make(&root, "background", 0, 0, 400, 400);
        Node* column = make(&root, "column", 300, 0, 100, 200);
        make(column, "upper", 10, 10, 80, 80);
        make(column, "lower", 10, 110, 80, 80)->SetEnabled(false);
        Node* group = make(&root, "group", 0, 300, 200, 100);
        group->SetHitTest(false);
        make(group, "inGroup", 0, 0, 50, 50);
        Node* strip = make(&root, "strip", 100, 100, 50, 50);
        strip->SetClipChildren(true);
        make(strip, "sliding", 40, 0, 50, 50);
        make(&root, "faded", 200, 200, 20, 20)->SetOpacity(0);
        make(&root, "hidden", 200, 250, 20, 20)->SetVisible(false);
    }
};

TEST_F(NodeHitTest, TopmostHitTestableNodeTakesThePoint) {
    struct Case {
        QPointF at;
        const char* want;
    } cases[] = {
        {{350, 50}, "upper"},       // child over its parent
        {{305, 5}, "column"},       // the parent's own margin
        {{350, 150}, "column"},     // a disabled child lets the point through
        {{20, 320}, "inGroup"},     // a child of a group that is not hit-testable
        {{150, 350}, "background"}, // the group itself is transparent
        {{145, 120}, "sliding"},    // inside the clipping strip
        {{170, 120}, "background"}, // the clipped part of its child
        {{210, 210}, "faded"},      // opacity plays no part
        {{210, 260}, "background"}, // a hidden node does
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        Node* hit = root.NodeAt(c.at);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->objectName(), QString(c.want));
    }
}

TEST_F(NodeHitTest, ALaterSiblingLiesOnTopUntilSentBack) {
    Node* a = make(&root, "a", 0, 0, 20, 20);
    Node* b = make(&root, "b", 10, 10, 20, 20);
    EXPECT_EQ(root.NodeAt({15, 15}), b);
    b->SendToBack();
    EXPECT_EQ(root.NodeAt({15, 15}), a);
    b->BringToFront();
    EXPECT_EQ(root.NodeAt({15, 15}), b);
}

TEST(NodeTree, OwnershipFollowsTheTree) {
    auto* parent = new Node;
    QPointer<Node> child = new kit::ImageNode(parent);
    QPointer<Node> grandChild = new kit::RectangleNode(child);
    EXPECT_EQ(parent->ChildCount(), 1);

    // A node deleted on its own leaves its parent's list.
    delete grandChild.data();
    EXPECT_EQ(child->ChildCount(), 0);

    // Moving a node to another parent takes it out of the first.
    Node other;
    other.AddChild(child);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_EQ(child->ParentNode(), &other);
    parent->AddChild(child);

    delete parent;
    EXPECT_TRUE(child.isNull());
}

TEST(NodeTree, ChangesInTheTreeReachTheSurfaceHook) {
    Node root;
    int repaints = 0;
    root.SetRepaintHook([&](const QRectF&) { ++repaints; });
    auto* leaf = new Node(new Node(&root));
    leaf->SetSize(10, 10);
    repaints = 0;
    leaf->SetOpacity(0.3);
    EXPECT_EQ(repaints, 1);
    leaf->SetPosition(4, 4); // where it was and where it is
    EXPECT_EQ(repaints, 3);
    leaf->SetOpacity(0.3); // no change, no repaint
    leaf->SetPosition(4, 4);
    EXPECT_EQ(repaints, 3);
}
