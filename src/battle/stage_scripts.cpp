/*
 * Finds the script of a stage in a table fixed at compile time. Entry 0 is empty so that stage
 * numbers index directly. The index is not checked, so it must lie between 0 and kStageCount.
 */
#include "battle/stage_scripts.h"

#include "battle/stages/coast.h"
#include "battle/stages/foothills.h"
#include "battle/stages/forest.h"
#include "battle/stages/summit.h"

namespace vostrel {

std::span<const ScriptRow> sheet(int stage) {
  using namespace stages;
  // If kStageCount grows without a new name here, the entries left over become empty scripts.
  static constexpr std::array<std::span<const ScriptRow>, kStageCount + 1> kScripts{
      {{},       kStage1,  kStage2,  kStage3,  kStage4,  kStage5,  kStage6,  kStage7,
       kStage8,  kStage9,  kStage10, kStage11, kStage12, kStage13, kStage14, kStage15,
       kStage16, kStage17, kStage18, kStage19, kStage20, kStage21, kStage22, kStage23,
       kStage24, kStage25, kStage26, kStage27, kStage28, kStage29, kStage30, kStage31,
       kStage32, kStage33, kStage34, kStage35, kStage36, kStage37, kStage38, kStage39,
       kStage40, kStage41, kStage42, kStage43, kStage44, kStage45, kStage46}};
  return kScripts[stage];
}

}  // namespace vostrel
