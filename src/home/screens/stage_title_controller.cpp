/*
 * Picks which title image and background are visible. Configure binds the children and gathers
 * them into lists, and each of the three setters hides the lists it does not use, shows one entry
 * of its own through ShowOnly and hands that entry to Pop when animation is wanted. The object
 * titleParallel sits in both titleList and titleListP, so a setter has to hide the other list
 * before it shows its own entry; the reverse order could switch titleParallel off again.
 */
#include "home/screens/stage_title_controller.h"

#include <string>

#include "platform/scene/bind.h"
#include "platform/tween/tween.h"

namespace game {

namespace {
void Show(sb::GameObject* o, bool v) {
    if (o) o->SetActive(v);
}
}  // namespace

void StageTitleController::Configure(const sb::Settings&) {
    auto child = [this](const std::string& n) { return sb::Bind<sb::GameObject>(this, n); };
    sb::GameObject** normal[] = {&title1, &title2, &title3, &title4, &title5,
                                 &title6, &title7, &title8, &title9, &title10};
    sb::GameObject** parallel[] = {&title1p, &title2p, &title3p, &title4p, &title5p,
                                   &title6p, &title7p, &title8p, &title9p, &title10p};
    // The tables hold addresses of the members, so i = 0 stores "title1" in title1 and "title1p"
    // in title1p.
    for (int i = 0; i < 10; ++i) {
        *normal[i] = child("title" + std::to_string(i + 1));
        *parallel[i] = child("title" + std::to_string(i + 1) + "p");
    }
    sb::BindAll(this, {{"titleChallenge", titleChallenge},
                       {"titleParallel", titleParallel},
                       {"titleChallengeBg", titleChallengeBg},
                       {"titleParallelBg", titleParallelBg},
                       {"titleRevenge1", titleRevenge1},
                       {"titleRevenge2", titleRevenge2},
                       {"titleRevenge3", titleRevenge3},
                       {"titleRevenge1Bg", titleRevenge1Bg},
                       {"titleRevenge2Bg", titleRevenge2Bg},
                       {"titleRevenge3Bg", titleRevenge3Bg}});
    // The lists copy the pointers, so they are built after the binding; earlier they would hold
    // nulls. Positions matter: indexes 10 and 11 are the titles that SetTitle reaches with stage
    // numbers 11 and 12.
    titleList = {title1, title2, title3, title4,  title5,         title6,
                 title7, title8, title9, title10, titleChallenge, titleParallel};
    // With titleParallel at index 0, stage n sits at index n, which is why SetTitleParallel passes
    // its number on without subtracting 1.
    titleListP = {titleParallel, title1p, title2p, title3p, title4p, title5p,
                  title6p,       title7p, title8p, title9p, title10p};
    titleRevenge3List = {titleRevenge1, titleRevenge2, titleRevenge3};
    titleRevenge3BgList = {titleRevenge1Bg, titleRevenge2Bg, titleRevenge3Bg};
}

// Callers pass -1 to hide a whole list, since no index matches it. The result is also null when
// the chosen entry itself was not bound.
sb::GameObject* StageTitleController::ShowOnly(const std::vector<sb::GameObject*>& list,
                                               int index) {
    sb::GameObject* shown = nullptr;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        Show(list[i], i == index);
        if (i == index) shown = list[i];
    }
    return shown;
}

void StageTitleController::Pop(sb::GameObject* title) {
    if (!title) return;
    title->transform().localScale = {kPopScale, kPopScale, 0};
    // OutBack overshoots its target, so the title shrinks from 1.5 to slightly below full size
    // before it settles at 1.
    sb::tween::Scale(title, {1, 1, 1}, kPopTime)->SetEase(sb::Ease::OutBack);
}

void StageTitleController::SetTitle(int stageNum, bool isAnime) {
    ShowOnly(titleListP, -1);
    ShowOnly(titleRevenge3List, -1);
    ShowOnly(titleRevenge3BgList, -1);
    sb::GameObject* shown = ShowOnly(titleList, stageNum - 1);
    Show(titleChallengeBg, stageNum == 11);
    Show(titleParallelBg, stageNum == 12);
    if (isAnime) Pop(shown);
}

void StageTitleController::SetTitleParallel(int stageNum, bool isAnime) {
    ShowOnly(titleList, -1);
    ShowOnly(titleRevenge3List, -1);
    ShowOnly(titleRevenge3BgList, -1);
    sb::GameObject* shown = ShowOnly(titleListP, stageNum);
    Show(titleChallengeBg, false);
    // Stage 0 selects titleParallel, the one entry of this list that goes with a background.
    Show(titleParallelBg, stageNum <= 0);
    if (isAnime) Pop(shown);
}

void StageTitleController::SetTitleRevenge3(int stageRevenge3Num, bool isAnime) {
    ShowOnly(titleListP, -1);
    ShowOnly(titleList, -1);
    Show(titleChallengeBg, false);
    Show(titleParallelBg, false);
    // Numbers count from 1 and pick the same position in both lists: 2 shows titleRevenge2 over
    // titleRevenge2Bg.
    ShowOnly(titleRevenge3BgList, stageRevenge3Num - 1);
    sb::GameObject* shown = ShowOnly(titleRevenge3List, stageRevenge3Num - 1);
    if (isAnime) Pop(shown);
}

}  // namespace game
