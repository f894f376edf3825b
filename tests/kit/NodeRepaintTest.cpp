// A change repaints only part of the surface: what is painted again there
// must give the same pixels as painting the whole surface anew, for every
// kind of change, and a fade or a scroll must stay within its own control.

#include "kit/2D/ImageNode.h"
#include "kit/2D/NodeLayer.h"
#include "kit/2D/RectangleNode.h"
#include "kit/2D/TextNode.h"

#include <QPainter>
#include <QRegion>
#include <functional>
#include <gtest/gtest.h>

using namespace kit;

namespace {

constexpr int W = 220, H = 130;

QImage gradient(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(40 + x * 200 / w, 60 + y * 180 / h, 200));
    return img;
}

// A strip holding a turned, clipped text (the ticker), a dimmed button, a
// text longer than its box, a scaled group with a turned child and a
// picture larger than its box.
struct Page {
    NodeLayer layer;
    RectangleNode* strip = nullptr;
    TextNode* scroller = nullptr;
    ImageNode* button = nullptr;
    TextNode* label = nullptr;
    Node* group = nullptr;
    RectangleNode* turned = nullptr;
    ImageNode* picture = nullptr;
    QRegion dirty;

    Page() {
        Node* r = layer.Root();
        r->SetSize(W, H);
        strip = new RectangleNode(r);
        strip->SetPosition(10, 10);
        strip->SetSize(24, 100);
        strip->SetFillColor(0x80203040);
        strip->SetStrokeThickness(0);
        strip->SetClipChildren(true);
        scroller = new TextNode(strip);
        scroller->SetFontSize(12);
        scroller->SetAutoSize(true);
        scroller->SetText("   Quiet to unsettled, isolated active periods");
        scroller->SetRotationAngle(-90);
        // Reading upwards from near the strip's foot, running out at its top.
        const double w = scroller->Width(), h = scroller->Height();
        scroller->SetPosition(5 + h / 2 - w / 2, 95 - w / 2 - h / 2);
        button = new ImageNode(r);
        button->SetPosition(170, 20);
        button->SetSize(40, 40);
        button->SetBitmap(gradient(40, 40));
        button->SetOpacity(0.5);
        label = new TextNode(r);
        label->SetPosition(80, 100);
        label->SetSize(50, 16);
        label->SetText("a status text far longer than its box");
        group = new Node(r);
        group->SetPosition(60, 15);
        group->SetSize(40, 30);
        group->SetScale(1.5);
        turned = new RectangleNode(group);
        turned->SetPosition(10, 5);
        turned->SetSize(20, 10);
        turned->SetFillColor(0xFF30C030);
        turned->SetStrokeColor(0xFFFFFFFF);
        turned->SetRotationAngle(30);
        picture = new ImageNode(r);
        picture->SetPosition(120, 85);
        picture->SetSize(10, 10);
        picture->SetWrapMode(ImageNode::Wrap::Original);
        picture->SetBitmap(gradient(30, 24));
        r->SetRepaintHook([this](const QRectF& a) { dirty += a.toAlignedRect(); });
    }

    // The surface painted as the widget paints it: black, then the layer,
    // within `area` (everything when empty).
    void paint(QImage& img, const QRegion& area = {}) const {
        QPainter p(&img);
        if (!area.isEmpty())
            p.setClipRegion(area);
        p.fillRect(img.rect(), Qt::black);
        layer.Paint(p);
    }
    QImage full() const {
        QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
        paint(img);
        return img;
    }
};

struct Change {
    const char* name;
    std::function<void(Page&)> apply;
};

const Change changes[] = {
    {"a fade of the button", [](Page& p) { p.button->SetOpacity(1); }},
    {"the ticker's text scrolled down", [](Page& p) { p.scroller->SetY(p.scroller->Y() + 7); }},
    {"the ticker's text slid sideways", [](Page& p) { p.scroller->SetX(p.scroller->X() + 5); }},
    {"the long text made short", [](Page& p) { p.label->SetText("ok"); }},
    {"the long text made longer", [](Page& p) { p.label->SetText(p.label->Text() + " still"); }},
    {"the long text aligned to its start",
     [](Page& p) { p.label->SetHorzAlign(TextAlign::Leading); }},
    {"the long text in a larger size", [](Page& p) { p.label->SetFontSize(16); }},
    {"the long text wrapped", [](Page& p) { p.label->SetWordWrap(true); }},
    {"the group scaled down", [](Page& p) { p.group->SetScale(1); }},
    {"the group moved", [](Page& p) { p.group->SetPosition(90, 40); }},
    {"the group's child turned", [](Page& p) { p.turned->SetRotationAngle(75); }},
    {"the group hidden", [](Page& p) { p.group->SetVisible(false); }},
    {"the strip hidden", [](Page& p) { p.strip->SetVisible(false); }},
    {"the strip no longer clipping", [](Page& p) { p.strip->SetClipChildren(false); }},
    {"the strip grown", [](Page& p) { p.strip->SetHeight(120); }},
    {"the large picture replaced by a small one",
     [](Page& p) { p.picture->SetBitmap(gradient(6, 6)); }},
    {"the large picture stretched into its box",
     [](Page& p) { p.picture->SetWrapMode(ImageNode::Wrap::Stretch); }},
    {"a child added to the group",
     [](Page& p) {
         auto* r = new RectangleNode(p.group);
         r->SetPosition(-5, 20);
         r->SetSize(12, 12);
     }},
    {"the button deleted", [](Page& p) { delete p.button; }},
    {"the group's child moved to the root", [](Page& p) { p.layer.Root()->AddChild(p.turned); }},
    {"the picture sent under the label", [](Page& p) { p.picture->SendToBack(); }},
};

int differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(NodeRepaint, PaintingOnlyTheChangedAreaGivesTheWholePaintsPixels) {
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Page page;
        QImage shown = page.full();
        page.dirty = {};
        c.apply(page);
        const QImage expected = page.full();
        ASSERT_GT(differing(shown, expected), 0) << "the change shows nowhere";
        page.paint(shown, page.dirty);
        EXPECT_EQ(differing(shown, expected), 0);
    }
}

TEST(NodeRepaint, AFadeOrAScrollRepaintsOnlyItsOwnControl) {
    Page page;
    page.dirty = {};
    page.button->SetOpacity(0.75);
    EXPECT_TRUE(QRect(168, 18, 44, 44).contains(page.dirty.boundingRect()))
        << page.dirty.boundingRect().x() << "," << page.dirty.boundingRect().width();
    // The turned text runs far out of its strip, which clips it.
    page.dirty = {};
    page.scroller->SetY(page.scroller->Y() + 3);
    EXPECT_TRUE(QRect(8, 8, 28, 104).contains(page.dirty.boundingRect()));
    // Nothing shown, nothing asked: a hidden strip's text scrolls unseen.
    page.strip->SetVisible(false);
    page.dirty = {};
    page.scroller->SetY(page.scroller->Y() + 3);
    page.scroller->SetOpacity(0.3);
    EXPECT_TRUE(page.dirty.isEmpty());
}
