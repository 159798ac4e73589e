// Every question of the game answered yes or no asks it the same way: NO on the left, the
// back action, YES on the right, in the same colours and sizes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace wm {
namespace {

// The button under `root` whose caption reads `caption`.
const GameObject* buttonReading(const GameObject& root, const std::string& caption) {
    // Depth first, in child order. The caption has to sit on a direct child of the button: a label
    // on the button itself or two levels down does not count.
    for (const GameObject* child : root.children()) {
        const auto* label = child->getComponent<Label>();
        if (root.getComponent<Button>() && label && label->text == caption) return &root;
        if (const GameObject* found = buttonReading(*child, caption)) return found;
    }
    return nullptr;
}

// The pointers belong to the scene searched, so it must stay loaded while an Answers is in use.
struct Answers {
    std::string dialog;
    const GameObject* no;
    const GameObject* yes;
};

// Each dialog (a child of the canvas) that holds both a YES and a NO button.
std::vector<Answers> yesNoDialogs(Scene& scene, const std::string& sceneName) {
    std::vector<Answers> found;
    // Nothing here asks whether a dialog is shown, so those still closed are found too.
    for (const GameObject* dialog : scene.find("/Canvas")->children()) {
        const GameObject* yes = buttonReading(*dialog, "YES");
        const GameObject* no = buttonReading(*dialog, "NO");
        // Both scenes have a /Canvas/BuyDialog; the scene's name in front keeps the two apart in
        // the test's set.
        if (yes && no) found.push_back({sceneName + " " + dialog->path(), no, yes});
    }
    return found;
}

bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(YesNoDialogs, AllAskWithNoOnTheLeftAndYesOnTheRightInOneLook) {
    // One fixture per scene keeps both loaded at once, as the comparisons below read buttons from
    // both.
    test::MenuScenes menu, field;
    menu.load("MainMenu");
    field.load("Horse Scene");
    std::vector<Answers> all = yesNoDialogs(menu.scene(), "MainMenu");
    for (const Answers& a : yesNoDialogs(field.scene(), "Horse Scene")) all.push_back(a);
    std::set<std::string> names;
    for (const Answers& a : all) names.insert(a.dialog);
    // A new dialog with YES and NO has to be added here. Stopping on a mismatch also keeps `front`
    // below from an empty list.
    ASSERT_EQ(names, (std::set<std::string>{"MainMenu /Canvas/BuyDialog", "MainMenu /Canvas/ExitDialog",
                                            "Horse Scene /Canvas/BuyDialog"}));

    const Answers& first = all.front();
    // Measured between left edges: NO at 100 and YES at 340 give 240, whatever their widths.
    auto gap = [](const Answers& a) { return canvasBoxOf(*a.yes).x - canvasBoxOf(*a.no).x; };
    for (const Answers& a : all) {
        SCOPED_TRACE(a.dialog);
        UiRect::Box no = canvasBoxOf(*a.no), yes = canvasBoxOf(*a.yes);
        EXPECT_LT(no.x + no.width, yes.x) << "NO left of YES";
        EXPECT_FLOAT_EQ(no.y, yes.y) << "on one line";
        EXPECT_FLOAT_EQ(gap(a), gap(first)) << "as far apart as in " << first.dialog;
        EXPECT_TRUE(a.no->getComponent<Button>()->back) << "Escape answers NO";
        EXPECT_FALSE(a.yes->getComponent<Button>()->back);
        // NO is held against NO and YES against YES; the first dialog serves as the model for the
        // others and meets itself on the first pass.
        for (auto [mine, theirs] : {std::pair{a.no, first.no}, std::pair{a.yes, first.yes}}) {
            UiRect::Box m = canvasBoxOf(*mine), t = canvasBoxOf(*theirs);
            EXPECT_FLOAT_EQ(m.width, t.width) << mine->name() << " as wide as in " << first.dialog;
            EXPECT_FLOAT_EQ(m.height, t.height) << mine->name() << " as high as in " << first.dialog;
            EXPECT_TRUE(sameColor(mine->getComponent<Image>()->color, theirs->getComponent<Image>()->color))
                << mine->name() << " in the colour it has in " << first.dialog;
        }
    }
}

} // namespace
} // namespace wm
