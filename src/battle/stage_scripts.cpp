#include "battle/stage_scripts.h"

#include "battle/stages/coast.h"
#include "battle/stages/foothills.h"
#include "battle/stages/forest.h"
#include "battle/stages/summit.h"

namespace vostrel {

std::span<const ScriptRow> sheet(int stage) {
  using namespace stages;
  static constexpr std::array<std::span<const ScriptRow>, kStageCount + 1> kScripts{
      {{},       kStage1, kStage2,  {},       kStage4,  {},       {},       {}, {},       {},
       {},       {},      kStage12, {},       {},       {},       {},       {}, {},       kStage19,
       kStage20, {},      {},       kStage23, {},       kStage25, {},       {}, kStage28, kStage29,
       {},       {},      {},       kStage33, kStage34, {},       kStage36, {}, {},       kStage39,
       kStage40, {},      kStage42, {},       kStage44, {},       kStage46}};
  return kScripts[stage];
}

}  // namespace vostrel
