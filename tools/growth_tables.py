#!/usr/bin/env python3
"""Writes content/tables/growth/: the sample tables that are long runs of computed keys.

The runs follow the hand-written heroes, troops and artifacts, so run this again after adding a
star grade or changing a level cap. The results are committed; the build does not need Python.
"""

import csv
from pathlib import Path

TABLES = Path(__file__).resolve().parent.parent / "content" / "tables"
OUT = TABLES / "growth"

ELEMENTS = range(1, 6)
NO_ELEMENT = 6
FOOD, IRON, RECRUITS, ORE = 2, 3, 4, 6
PLAYER_LEVELS = 30
BASIC_LEVELS, ADVANCED_LEVELS = 10, 5

# Keys of items/Item.csv.
DRILL_MANUAL, MARCHING_BOOTS, OFFICERS_SABRE, CREST_BASE = 2001, 2002, 2003, 2010
STARDUST, MIRROR_SHARD, LIMIT_STONE, SPIRIT_INCENSE = 2101, 2102, 2201, 2202
HERO_TOKEN, DAILY_TOKEN = 5001, 5004


def read(name):
    """The rows of a hand-written table, from every folder that has a part of it."""
    rows = []
    for path in sorted(TABLES.rglob(f"{name}.csv")):
        lines = path.read_text(encoding="utf-8").splitlines()
        rows += csv.DictReader(line for line in lines if not line.startswith("#"))
    return rows


def write(name, rows):
    rows = list(rows)
    columns = list(dict.fromkeys(column for row in rows for column in row))
    with open(OUT / f"{name}.csv", "w", encoding="utf-8") as out:
        out.write("# Written by tools/growth_tables.py; change that instead.\n")
        writer = csv.DictWriter(out, columns, lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def constant(key):
    return int(next(row["value"] for row in read("Constants") if row["sn"] == key))


def joined(values):
    return "|".join(map(str, values))


def tidy(value):
    """Rounded to two significant digits, as a designer would write it."""
    return round(float(f"{value:.2g}"))


def highest(rows, group, column):
    """The largest `column` for each value of `group`."""
    tops = {}
    for row in rows:
        key = int(row[group])
        tops[key] = max(tops.get(key, 0), int(row[column]))
    return sorted(tops.items())


def hero_caps():
    """Each star grade with the level caps of its ranks."""
    kinds = {(int(hero["star"]), hero["titleLv"]) for hero in read("Hero") if hero["exp"] != "1"}
    if len(kinds) != len(dict(kinds)):
        raise SystemExit("heroes of one star grade must share their level caps")
    return [(star, [int(cap) for cap in caps.split("|")]) for star, caps in sorted(kinds)]


def hero_levels():
    for star, _ in hero_caps():
        yield dict(sn=star, star=star, supplyExp=600 * star, colorAdd=20)
        yield dict(sn=star * 10 + NO_ELEMENT, star=star, supplyExp=700 * star)
    for star, caps in hero_caps():
        for rank, cap in enumerate(caps, 1):
            for level in range(1, cap + 1):
                steps = sum(caps[: rank - 1]) + level - 1
                yield dict(sn=f"{star}{rank}0{level:02}", star=star, title=rank, level=level,
                           upgradeExp=0 if level == cap else 40 + 10 * star + (3 + star) * steps,
                           cardFood=50 * star + 10 * steps,
                           supplyExp=150 * star + 15 * steps, colorAdd=20)


def hero_ascensions():
    for element in ELEMENTS:
        for star, caps in hero_caps():
            for rank, cap in enumerate(caps[:-1], 1):
                items = {DRILL_MANUAL: star * rank, CREST_BASE + element: rank}
                if rank >= 2:
                    items[MARCHING_BOOTS] = star - 1
                if rank >= 3:
                    items[OFFICERS_SABRE] = star - 3
                yield dict(sn=f"{element}{star}{rank}0{cap}", relation=element, star=star,
                           title=rank, upgradeLevel=cap, teamCostAdd=2 + 2 * star + 2 * rank,
                           upgradeFood=1000 * star * rank * rank,
                           material=joined(items), costNum=joined(items.values()))


def hero_evolutions():
    for element in ELEMENTS:
        for star in (4, 5):
            for grade in range(1, constant(f"HERO_EVOLVE_MAX_NUM_{star}") + 1):
                copies = (grade + 1) // 2
                yield dict(sn=f"{element}{star}{grade:02}", relation=element, star=star,
                           evolveLevel=grade, mainHeroNum=copies, otherHeroNum=grade // 2,
                           resourceType=FOOD, resourceCost=2000 * star * grade,
                           costItem=STARDUST, costItemNum=5 * grade,
                           specialItem=MIRROR_SHARD, specialItemNum=copies,
                           powerUpLv=5 * star * grade, powerUpLvAdd=5 * star,
                           buff1=3 * grade, buff2=3 * grade, buff3=4 * grade, buff4=grade,
                           evolveBgImage=f"evolve_badge_{grade}",
                           frameImage=f"evolve_frame_{grade}")


def breaking_grades():
    return [(star, len(caps), caps[-1]) for star, caps in hero_caps() if star >= 3]


def hero_breaks():
    for element in ELEMENTS:
        for star, rank, cap in breaking_grades():
            yield dict(sn=element * 100000 + star * 10000 + rank * 1000 + 1, relation=element,
                       star=star, title=rank, upgradeLevel=cap,
                       breakItem=joined([LIMIT_STONE, CREST_BASE + element]),
                       breakItemNum=joined([star - 2, 2 * star]))


def hero_break_levels():
    for star, rank, cap in breaking_grades():
        for step in range(constant("HERO_BREK_LEVEL_MAX") + 1):
            yield dict(sn=star * 10000 + rank * 1000 + cap + step, star=star, title=rank,
                       breakupgradeExp=400 * star + 100 * step,
                       breakcardFood=500 * star + 50 * step,
                       breaksupplyExp=800 * star + 100 * step, breakcolorAdd=20,
                       upMaterial=SPIRIT_INCENSE, upMaterialNum=1 + step // 4)


def hero_bag():
    for n in range(1, 11):
        yield dict(sn=n, heroExpanding=5, costGem=25 + 25 * n, expandingTotal=5 * n)


# Talents that add to a stat, by statType: the text's key, and the gain. Rates are in 0.01 per cent.
STAT_TALENTS = {1: ("attack", 18), 2: ("health", 40), 3: ("defence", 18),
                4: ("attack_rate", 300), 5: ("health_rate", 400), 6: ("defence_rate", 300)}
CLASS_SKILL_LEVELS = 5
LOWEST_TALENT_STAR = 3


def talents():
    """A stat's talent has its statType as key; a class skill's, the class and a two-digit level."""
    for stat, (name, gain) in STAT_TALENTS.items():
        yield dict(sn=stat, name=f"talent_{name}", description=f"talent_{name}_desc",
                   description2=f"talent_{name}_gain", icon=f"icon_talent_{name}", statType=stat,
                   statValue=gain, power=6 if stat > 3 else 4)
    for row in read("Class"):
        for level in range(1, CLASS_SKILL_LEVELS + 1):
            yield dict(sn=int(row["sn"]) * 100 + level, name=f"skill_name_{row['passiveSkillId']}",
                       description="talent_skill_desc", description2="talent_skill_gain",
                       icon="icon_talent_skill", passiveSkillId=row["passiveSkillId"],
                       passiveSkillLevel=level, power=10)


def talent_trees():
    """Each class has one tree, which all its star grades share."""
    for row in read("Class"):
        hero_class = int(row["sn"])
        for star in range(LOWEST_TALENT_STAR, 6):
            yield dict(sn=f"{hero_class * 10}{star}", heroClass=hero_class, star=star,
                       talentGridId=hero_class, maxPassiveSkillLevel=CLASS_SKILL_LEVELS,
                       powerRate=(star + 1) / 4)


def talent_nodes():
    """Rows alternate between a level of the class skill and a choice of two stats."""
    forks = [(1, 2), (3, 1), (4, 5), (6, 4)]
    for row in read("Class"):
        tree, above = int(row["sn"]), []
        for depth in range(1, 2 * CLASS_SKILL_LEVELS):
            if depth % 2:
                nodes = {0: tree * 100 + (depth + 1) // 2}
            else:
                nodes = dict(zip((1, 2), forks[(depth // 2 + tree) % len(forks)]))
            key = tree * 1000 + depth * 10
            for column, talent in nodes.items():
                first, second = (above + [0, 0])[:2]
                yield dict(sn=key + column, talentGridId=tree, row=depth, column=column,
                           requirePosId1=first, requirePosId2=second,
                           oppositeId=key + 3 - column if column else 0, relatedTalentId=talent,
                           reqAscention=2 if depth < 5 else 3, reqLevel=1 + 2 * (depth - 1),
                           reqSpeicalSkillLevel=(depth + 1) // 2, reqItemId=row["classItemId"],
                           reqItemCount=2 * depth, reqResId1=FOOD, reqResCount1=2000 * depth,
                           reqResId2=IRON, reqResCount2=1500 * depth, talentPoint=depth)
            above = [key + column for column in nodes]


def troop_levels():
    troops = read("Troops")
    for star, top in highest([t for t in troops if t["display"] != "2"], "star", "maxLevel"):
        for level in range(1, top + 1):
            yield dict(sn=star * 100 + level, star=star, level=level,
                       upgradeExp=0 if level == top else 20 * star * (level + 1),
                       cardFood=60 * star + 40 * level, cardIron=40 * level if star == 5 else 0,
                       supplyExp=50 * star + 10 * star * (level - 1))
    for star, _ in highest([t for t in troops if t["display"] == "2"], "star", "maxLevel"):
        yield dict(sn=star * 1000 + 1, star=star, level=1, supplyExp=100 * star * star)


def troop_bonuses():
    """A troop's bonus group is its star grade; the rarer bonuses come with the higher ones."""
    for group, top in highest(read("Troops"), "buffUpID", "maxLevel"):
        for level in range(1, top + 1):
            rare = [(3, 2 + level // 3), (3, 1 + level // 4), (4, 2 + level // 4),
                    (5, 1 + level // 5), (5, 2 + level // 6), (5, 2 + level // 6),
                    (5, 3 + level // 5)]
            bonuses = [2 * group + level // 2, 2 * group + (level - 1) // 2, group + 1 + level // 3]
            bonuses += [bonus if group >= star else 0 for star, bonus in rare]
            yield dict(sn=group * 100 + level, buffUpID=group, level=level,
                       **{f"buff{i}": bonus for i, bonus in enumerate(bonuses, 1)})


def troop_evolutions():
    for group, top in highest(read("Troops"), "evolveUpID", "maxEvolveLevel"):
        for grade in range(1, top + 1):
            yield dict(sn=group * 100 + grade, star=group, evolveUpID=group, evolveLevel=grade,
                       troopsNum=(grade + 1) // 2, cardFood=2000 * group * grade,
                       cardIron=1000 * group * grade, atkUP=2 * grade, defUP=2 * grade,
                       hpUP=2 * grade, healthUP=grade, critUP=grade, manaUP=grade,
                       penetrateUP=grade if group == 5 else 0)


def troop_level_cap(star, top, barracks):
    """A higher star starts further ahead and reaches its top at the last barracks level it did
    before; no cap is below 2 + 3 x the barracks level, so no troop grown under those loses it."""
    return min(top, max(2 + 3 * barracks, 2 * (star + barracks)))


def troop_level_caps():
    tops = highest(read("Troops"), "star", "maxLevel")
    for level in range(1, BASIC_LEVELS + 1):
        yield dict(sn=level, level=level,
                   **{f"star{star}MaxLevel": troop_level_cap(star, top, level) for star, top in tops})


def artifact_levels():
    for star, top in highest(read("Artifacts"), "star", "maxLevel"):
        for level in range(1, top + 1):
            yield dict(sn=star * 100 + level, star=star, level=level,
                       upgradeExp=0 if level == top else 15 * star * (level + 1),
                       cardIron=5 * star + 2 * level, supplyExp=10 * star * (level + 5),
                       supplyExp2=150 * star * star, colorAdd=20)


def artifact_evolutions():
    for star, top in highest(read("Artifacts"), "star", "maxEvolve"):
        for rank in range(1, top + 1):
            yield dict(sn=star * 100 + rank, star=star, evolve=rank,
                       artifactsCost=(rank + 1) // 2, needAetherOres=50 * star * rank)


def player_levels():
    for level in range(1, PLAYER_LEVELS + 1):
        milestone = (level + 1) % 5 == 0
        yield dict(sn=level, exp=tidy(50 * level**1.6), pveEnergy=20 + level,
                   teamCost=70 + 4 * level, Maxherocap=48 + 2 * level,
                   # Leaving a level refills the energy bar of the level reached.
                   sendGem=25 if milestone else 5, sendPveEnergy=21 + level,
                   sendTokenId=HERO_TOKEN if milestone else DAILY_TOKEN, sendTokenNum=1)


def stores(resource, amount):
    return lambda n: dict(storedResource1Type=resource, maxStoredResource1=tidy(amount * n**1.5))


def makes(resource, rate):
    return lambda n: dict(producesResource1=resource, resource1PerHour=rate * (n + 1),
                          storedResource1Type=resource, maxStoredResource1=4 * rate * (n + 1))


def works(n):
    return dict(parallelTrans=1)


def watchtower(n):
    return dict(makes(FOOD, 200)(n), producesResource2=IRON, resource2PerHour=100 * (n + 1),
                storedResource2Type=IRON, maxStoredResource2=400 * (n + 1))


def furnace(n):
    return dict(stores(ORE, 1000)(n), **works(n), maxMinWarParty=1 + n // 3, maxMinWarLevel=n)


def manor(n):
    return dict(storedResource1Type=RECRUITS, maxStoredResource1=100 + 20 * n,
                producesResource2=RECRUITS, resource2PerHour=1 + n,
                storedResource2Type=RECRUITS, maxStoredResource2=8 * (1 + n))


# By building kind: what pays for it, its cost relative to a farm, and its figures at a level.
BUILDINGS = {
    1: (IRON, 5, lambda n: {}),
    2: (IRON, 1.2, lambda n: dict(storedResource1Type=RECRUITS, maxStoredResource1=10 * n)),
    3: (IRON, 1.5, stores(FOOD, 5000)),
    4: (IRON, 1.5, stores(IRON, 5000)),
    5: (IRON, 2, works),
    6: (IRON, 1, makes(FOOD, 600)),
    7: (FOOD, 1, makes(IRON, 500)),
    8: (IRON, 2, works),
    9: (IRON, 2, watchtower),
    10: (IRON, 3, lambda n: {}),
    11: (IRON, 3, lambda n: {}),
    12: (IRON, 4, furnace),
    13: (FOOD, 40, makes(IRON, 3000)),
    14: (IRON, 40, makes(FOOD, 3600)),
    15: (IRON, 45, stores(IRON, 170000)),
    16: (IRON, 45, stores(FOOD, 170000)),
    17: (IRON, 40, manor),
    18: (IRON, 50, works),
    19: (IRON, 50, lambda n: dict(parallelTrans=(n + 1) // 2)),
}


def buildings():
    """A row holds the price of leaving its level; the first row's also builds the kind."""
    advanced = {int(row["sn"]) for row in read("BuildingClass") if row["buildingRank"] == "2"}
    for kind, (resource, weight, figures) in BUILDINGS.items():
        top = ADVANCED_LEVELS if kind in advanced else BASIC_LEVELS
        for level in range(1, top + 1):
            sn = kind * 100 + level
            seconds = tidy(10 * weight * level**2)
            yield dict(sn=sn, name=f"building_name_{kind}", buildingClass=kind, level=level,
                       buildingIcon=f"icon_building_{kind}",
                       nextLevelSn=sn + 1 if level < top else 0,
                       holdlLevel=level + BASIC_LEVELS - top, upgradeResource=resource,
                       upgradeCost=tidy(300 * weight * level**1.9), upgradeTime=seconds,
                       skipCost=1 + seconds // 60, **figures(level))


def main():
    OUT.mkdir(exist_ok=True)
    write("HeroUpLevel", hero_levels())
    write("HeroUpgrade", hero_ascensions())
    write("HeroEvolve", hero_evolutions())
    write("HeroBreak", hero_breaks())
    write("HeroBreakLevel", hero_break_levels())
    write("HeroBag", hero_bag())
    write("Talent", talents())
    write("TalentClassRelation", talent_trees())
    write("TalentGrid", talent_nodes())
    write("TroopsUpLevel", troop_levels())
    write("BuffUp", troop_bonuses())
    write("TroopsEvolve", troop_evolutions())
    write("ToopsFormula", troop_level_caps())
    write("ArtifactsUpLevel", artifact_levels())
    write("ArtifactsEvolve", artifact_evolutions())
    write("Human", player_levels())
    write("Building", buildings())


if __name__ == "__main__":
    main()
