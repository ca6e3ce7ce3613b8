/*
 * Times the drawing of a made-up scene, with the sprite count, label count, sprite image and draw
 * call chosen by each benchmark's four arguments. BM starts the renderer once, builds a fresh
 * scene, draws one untimed frame and then times only the draws.
 */
#include <benchmark/benchmark.h>
#include <string>
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
// BM runs at least once for each Args set, so the static flag keeps registration and renderer
// start to the first call.
static void Setup(){ static bool d=false; if(d) return; d=true; sb::log::SetQuiet(true); sb::RegisterRenderComponents(); sb::render::Init(true,540,960);}
static void Build(int ns, int nt, const char* spr){
  sb::World::NewEmptyScene("B"); sb::World::CreateObject("Cam")->AddComponent<sb::Camera>();
  // Steps of 37 and 53 wrap around to scatter sprites over x -135..134 and y -240..239; i = 10
  // lands at (-35, -190).
  for(int i=0;i<ns;++i){auto*o=sb::World::CreateObject("S"); o->transform().localPosition={float((i*37)%270-135), float((i*53)%480-240),0}; o->AddComponent<sb::SpriteRenderer>()->SetSprite(spr);}
  auto* c=sb::World::CreateObject("Canvas"); c->AddComponent<sb::Canvas>(); c->AddComponent<sb::CanvasScaler>();
  for(int i=0;i<nt;++i){auto*o=sb::World::CreateObject("L",c); auto*rt=o->AddComponent<sb::RectTransform>(); rt->SetSizeDelta({120,20}); rt->SetAnchoredPosition({float((i%2)*130-65), float((i/2)*9-225)}); auto*t=o->AddComponent<sb::Text>(); t->SetText("Score "+std::to_string(i*1234));}
}
static void BM(benchmark::State& st){ Setup(); const char* s[]={"fixtures/ufo","fixtures/ball"}; Build(st.range(0), st.range(1), s[st.range(2)]); sb::render::DrawFrame();
  for(auto _:st){ if(st.range(3)) sb::render::DrawFrame(); else sb::render::DrawOnly(); } }
BENCHMARK(BM)->Args({0,0,0,1})->Args({0,0,0,0})->Args({500,0,0,0})->Args({500,0,1,0})->Args({0,100,0,0})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
