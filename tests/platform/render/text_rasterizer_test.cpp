#include <string>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "render_fixture.h"

using namespace sb;

namespace {
Text* Label(GameObject* canvas, const char* name, float y) {
    GameObject* o = World::CreateObject(name, canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta({120, 20});
    rt->SetAnchoredPosition({0, y});
    return o->AddComponent<Text>();
}
}  // namespace

// A label keeps its texture while it is drawn; the texture goes soon after it is not, so text
// that changes every frame leaves no trail of old textures.
TEST_F(RenderTest, TextTexturesLiveWhileDrawn) {
    GameObject* canvas = World::CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Text* steady = Label(canvas, "Steady", 0);
    Text* score = Label(canvas, "Score", 40);
    steady->SetText("Home run");
    steady->SetOutline(true);
    for (int f = 0; f < 50; ++f) {
        score->SetText("Score " + std::to_string(f * 37));
        render::DrawFrame();
    }
    EXPECT_GE(render::TextTextureCount(), 2);
    EXPECT_LE(render::TextTextureCount(), 4);  // the steady label and the last scores
    canvas->SetActive(false);
    for (int f = 0; f < 3; ++f) render::DrawFrame();
    EXPECT_EQ(render::TextTextureCount(), 0);
}
