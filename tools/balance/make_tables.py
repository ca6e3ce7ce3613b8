#!/usr/bin/env python3
"""Writes the bat, enemy, mission and sweat tables of assets/Csv/ from one curve.

The rules behind every number are in docs/balance.md; change them here, run this script and
check the result with skybat_balance. Never edit the written tables by hand.

    python3 tools/balance/make_tables.py [ASSETS_DIR]
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The bats in the order a player gets them: the three owned from the first start, then the
# shop ladder. Per bat: id, name, price, hit points and attack at level 1, critical power at
# level 1, critical length. Each bought bat is about a quarter stronger (attack x critical) and
# a fifth sturdier than the one before it, for about 1.5 times its price (a little less at
# the top, where a stage pays for about one bat).
BATS = [
    (1, "Wood", 0, 1000, 10, 1.20, 1),
    (11, "Aurora", 0, 1300, 11, 1.20, 2),   # free: sturdy, a wider sweet spot
    (12, "Nebula", 0, 1000, 13, 1.25, 1),   # free: hits harder, no sturdier than Wood
    (2, "Maple", 1500, 1400, 15, 1.25, 1),
    (3, "Ash", 3000, 1700, 18, 1.30, 2),
    (4, "Bamboo", 5500, 2100, 22, 1.35, 2),
    (5, "Iron", 9000, 2600, 27, 1.40, 2),
    (6, "Steel", 14000, 3200, 33, 1.45, 3),
    (7, "Carbon", 21000, 3900, 40, 1.50, 3),
    (8, "Titan", 30000, 4700, 48, 1.55, 3),
    (9, "Meteor", 42000, 4800, 57, 1.60, 3),  # takes nothing on a perfect hit: fewer hit points
    (10, "Comet", 58000, 6600, 68, 1.70, 4),
    (13, "Galaxy", 80000, 7800, 80, 1.80, 4),  # also the seventh daily reward
]
LEVEL_GAIN = 0.15       # hit points and attack gained per level, of the level-1 value
CRI_GAIN = 0.05         # critical power gained per level
LEVEL_COST_GROWTH = 1.5  # each level-up costs this much more than the one before


def level_cost_base(price):
    return 100 + price // 30


def skill_cost(price):
    return 1000 + price // 5


# Map stages 1 to 10, then the challenge's last stage. Per stage: the UFO's hit points at
# difficulty 1 (about 13 perfect-timing hits of the bat meant for it, at level 2), the balls'
# mean damage at difficulty 1 (about a 25th of that bat's hit points) and the coin base, which
# grows a little faster than the hit points so that the stages pay for the bat ladder.
STAGES = [
    (1, "Ufo1", 120, 38, 10.0),
    (2, "Ufo2", 200, 46, 12.0),
    (3, "Ufo3", 280, 56, 15.0),
    (4, "Ufo4", 350, 68, 20.0),
    (5, "Ufo5", 445, 84, 26.0),
    (6, "Ufo6", 565, 104, 34.0),
    (7, "Ufo7", 715, 128, 44.0),
    (8, "Ufo8", 900, 156, 56.0),
    (9, "Ufo9", 1110, 188, 70.0),
    (10, "Ufo10", 1365, 224, 86.0),
    (11, "Mothership", 2180, 258, 110.0),
]
# Parallel stages 1 to 10: two bats, forty balls.
PARALLEL = [
    (12, "ParallelUfo1", 2100, 230, 60.0),
    (13, "ParallelUfo2", 2370, 255, 68.0),
    (14, "ParallelUfo3", 2610, 280, 76.0),
    (15, "ParallelUfo4", 2870, 305, 84.0),
    (16, "ParallelUfo5", 3120, 330, 92.0),
    (17, "ParallelUfo6", 3380, 355, 100.0),
    (18, "ParallelUfo7", 3630, 385, 108.0),
    (19, "ParallelUfo8", 3890, 410, 116.0),
    (20, "ParallelUfo9", 4130, 440, 124.0),
    (21, "ParallelUfo10", 4380, 465, 132.0),
]
DIFFICULTY_HP = [1.0, 1.6, 2.4, 3.4]
DIFFICULTY_DAMAGE = [1.0, 1.25, 1.5, 1.8]
DAMAGE_SPREAD = 0.4  # lowest and highest ball: the mean -/+ 40 %

# Mission rewards of the normal world: stars needed, kind, value. The coins grow with the stars
# about as fast as the bat ladder's price steps, so a player who collects stars can buy the
# next bat a stage earlier than one who only clears stages.
MISSIONS = [
    (3, "coin", 1000), (6, "stamina", 1), (10, "coin", 2000), (12, "power", 1),
    (16, "coin", 3000), (20, "stamina", 1), (25, "coin", 4000), (30, "coin", 5000),
    (36, "stamina", 2), (42, "coin", 6000), (50, "power", 2), (58, "coin", 8000),
    (66, "stamina", 2), (75, "coin", 10000), (85, "coin", 12000), (100, "power", 3),
    (110, "stamina", 3), (120, "coin", 15000), (132, "coin", 20000), (145, "stamina", 3),
    (158, "coin", 25000), (170, "coin", 30000), (182, "stamina", 5), (192, "coin", 50000),
]
MISSIONS_PARALLEL = [
    (4, "coin", 3000), (10, "power2", 1), (16, "stamina", 1), (24, "coin", 5000),
    (32, "coin", 8000), (40, "power2", 2), (50, "stamina", 2), (60, "coin", 12000),
    (70, "coin", 15000), (80, "power2", 3), (95, "stamina", 3), (110, "coin", 20000),
    (125, "coin", 30000), (140, "stamina", 5), (160, "coin", 60000),
]

# The gym: a level-up from level i costs SWEAT_BASE x SWEAT_GROWTH^i sweat and
# COIN_BASE x COIN_GROWTH^i coins (a level adds half a percent to every bat).
SWEAT_BASE, SWEAT_GROWTH = 20, 1.06
COIN_BASE, COIN_GROWTH = 100, 1.045
GYM_LEVELS = 100


def fmt(x):
    return f"{x:.2f}"


def bat_rows():
    rows = {}
    for bid, name, price, hp, st, cri, length in BATS:
        hps = [round(hp * (1 + LEVEL_GAIN * lv)) for lv in range(10)]
        strs = [round(st * (1 + LEVEL_GAIN * lv)) for lv in range(10)]
        cris = [fmt(cri + CRI_GAIN * lv) for lv in range(10)]
        skill = skill_cost(price)
        hp_cost = [round(2 * skill * 1.3 ** k) for k in range(9)]
        str_cost = [round(skill / 2 * 1.3 ** k) for k in range(9)]
        base = level_cost_base(price)
        cri_cost = [round(base * LEVEL_COST_GROWTH ** k) for k in range(9)]
        cells = [bid, name, price] + hps + strs + cris + [length, skill] + hp_cost + str_cost + cri_cost
        rows[bid] = ",".join(str(c) for c in cells)
    return [rows[i] for i in range(1, 14)]


def enemy_row(sid, name, hp1, mean, coin, balls):
    damage = []
    for f in DIFFICULTY_DAMAGE:
        m = mean * f
        damage += [round(m * (1 - DAMAGE_SPREAD)), round(m * (1 + DAMAGE_SPREAD))]
    hps = [round(hp1 * f / 10) * 10 for f in DIFFICULTY_HP]
    xp = [sid * 10 * (d + 1) for d in range(4)]
    return ",".join(str(c) for c in [sid, name] + damage + [balls] + hps + [fmt(coin)[:-1]] + xp)


def write(path, lines):
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    out = os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets"), "Csv")
    os.makedirs(out, exist_ok=True)
    header = ["ID", "NAME", "PRICE"] + [f"HP{i}" for i in range(1, 11)] + \
        [f"STR{i}" for i in range(1, 11)] + [f"CRI_POWER{i}" for i in range(1, 11)] + \
        ["CRI_LENGTH", "SKILL_NUM"] + [f"HP_COST{i}" for i in range(1, 10)] + \
        [f"STR_COST{i}" for i in range(1, 10)] + [f"CRI_COST{i}" for i in range(1, 10)]
    write(os.path.join(out, "batMasterData.csv"), [",".join(header)] + bat_rows())
    eh = "ID,NAME,DAMAGE1_MIN,DAMAGE1_MAX,DAMAGE2_MIN,DAMAGE2_MAX,DAMAGE3_MIN,DAMAGE3_MAX," \
         "DAMAGE4_MIN,DAMAGE4_MAX,ALLBALL,HP1,HP2,HP3,HP4,COIN,XP1,XP2,XP3,XP4"
    enemies = [enemy_row(*s, 20) for s in STAGES] + [enemy_row(*s, 40) for s in PARALLEL]
    write(os.path.join(out, "enemyMasterData.csv"), [eh] + enemies)
    write(os.path.join(out, "starMasterData.csv"),
          ["STAR_NUM,TYPE,VALUE"] + [f"{a},{b},{c}" for a, b, c in MISSIONS])
    write(os.path.join(out, "starMasterDataParallel.csv"),
          ["STAR_NUM,TYPE,VALUE"] + [f"{a},{b},{c}" for a, b, c in MISSIONS_PARALLEL])
    write(os.path.join(out, "sweatMasterData.csv"),
          [f"{round(SWEAT_BASE * SWEAT_GROWTH ** i)},{round(COIN_BASE * COIN_GROWTH ** i)}"
           for i in range(GYM_LEVELS)])


if __name__ == "__main__":
    main()
