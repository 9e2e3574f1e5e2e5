/*
 * Calls each accessor only for its side effect, the first read, and drops what it returns. A data
 * file that is loaded on first use needs a call here too, or its mistakes surface only when
 * something asks for it.
 */
#include "content/data_files.h"

#include "content/fight/boss_balance.h"
#include "content/fight/enemy_balance.h"
#include "content/fight/wave_balance.h"
#include "content/first_run/first_run_balance.h"
#include "content/gameplay/day_cycle.h"
#include "content/gameplay/day_event_tuning.h"
#include "content/gameplay/expedition_event.h"
#include "content/gameplay/experience_bar.h"
#include "content/gameplay/hud_balance.h"
#include "content/gameplay/merchant_event.h"
#include "content/gameplay/run_fight_balance.h"
#include "content/gameplay/weapon_balance.h"

namespace rm {

void ReadEveryDataFile() {
    FightBalance::Get();
    WaveBalance::Get();
    BossBook::Get();
    WeaponBalance::Get();
    HudBalance::Get();
    RunFightBalance::Get();
    DayCycleValues();
    DayEventTuning::Shipped();
    ShippedExpeditions();
    ShippedShop();
    RunLevels();
    FirstRunBalance::Get();
}

}  // namespace rm
