#!/usr/bin/env python3
"""Writes content/tables/campaign/story/ and content/text/campaign_story.csv: the chapters that
follow the hand-written first two of each season map, with their stages, tasks and texts, and
the boss of each of them, whose figure is in content/objects/Skeleton/.

Every chapter opens with the last normal stage of the one before it on its map, so a player meets
them one at a time. The first two chapters of the first map and the first of the second are
written by hand in content/tables/campaign/; the stages here follow their shape. The results are
committed; the build does not need Python, and a test runs it with --check, which says whether
the committed files are what it writes.
"""

import csv
import filecmp
import shutil
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "content" / "tables" / "campaign" / "story"
TEXT = ROOT / "content" / "text" / "campaign_story.csv"
HAND_WRITTEN = ROOT / "content" / "tables" / "campaign"
FIGURES = ROOT / "content" / "objects" / "Skeleton"

NORMAL, HARD, LEGEND = 1, 2, 3
STAGES = 6
ELITE_STAGE, BOSS_STAGE = 3, 6
NORMAL_LEVEL, ELITE_LEVEL, BOSS_LEVEL = 1, 2, 3
FIRST_MAP_CHAPTERS = range(3, 25)
SECOND_MAP_CHAPTERS = range(26, 49)
SECOND_MAP_FIRST_CHAPTER = 25
# The second map opens once the first is done, and the later maps once the second is.
SECOND_MAP_OPENS_AFTER = 10000 + FIRST_MAP_CHAPTERS[-1] * 100 + STAGES
LATER_MAPS_OPEN_AFTER = 10000 + SECOND_MAP_CHAPTERS[-1] * 100 + STAGES
TASK_DROPS = (952, 953)
TASK_STAGES = (2, 4, 6)  # The battles that a chapter's tasks ask for.
GO_TO_FIRST_MAP, GO_TO_WORLD_MAP = 6, 9  # Kinds of a task's go.
CHAPTER_REWARD_DROPS = (950, 951)
# The battle field of the second map's stages, its desert.
DESERT_FIELD = 3
# The later chapters' chests: the first two pay a hero each, the others tokens and resources.
LATER_CHAPTER_BOX = 903

# Where a chapter window shows each stage, and the dots of the road to it from the stage before (as
# in the first two); the first stage has no road before it.
PLACES = [
    (-260, -520, "", "", ""),
    (180, -380, "26|-429", "-40|-450", "-106|-471"),
    (-120, -140, "-15|-224", "30|-260", "75|-296"),
    (260, 40, "127|-23", "70|-50", "13|-77"),
    (-200, 260, "-39|183", "30|150", "99|117"),
    (140, 500, "21|416", "-30|380", "-81|344"),
]

# The two bands of monsters, the vale's and the wood's, that the chapters take in turn. A band's
# waves and loot are those of its hand-written chapter's stage, but for the boss: each chapter has its
# own, as strong as the band's.
BANDS = [
    dict(chapter=1, field=1, enemies=["1001|1002", "1002|1003", "1003|1004|1005", "1001|1004|1005",
                           "1001|1002|1005", "1001|1002|1003"], boss=1011),
    dict(chapter=2, field=2, enemies=["1006|1007", "1007|1008", "1008|1009|1010", "1006|1009|1010",
                           "1006|1007|1010", "1006|1007|1008"], boss=1012),
]
HARD_BANDS = [
    ["2001|2002", "2002|2003", "2003|2004|2005", "2001|2004|2005", "2001|2002|2005",
     "2001|2002|2003"],
    ["2006|2007", "2007|2008", "2008|2009|2010", "2006|2009|2010", "2006|2007|2010",
     "2006|2007|2008"],
]

# Each chapter's stages and the line that opens its story, in English and German.
CHAPTERS = {
    3: ("The pass is watched. Who holds the stone towers?",
        "Der Pass wird bewacht. Wer hält die Steintürme?",
        [("Gatehouse Road", "Torhausstraße"), ("The Cairn Steps", "Die Steinmannstufen"),
         ("Goat Track", "Ziegenpfad"), ("Watchfire Ridge", "Wachfeuergrat"),
         ("The Narrow Way", "Der schmale Weg"), ("Warden of the Pass", "Hüter des Passes")]),
    4: ("The fen swallows the careless. Keep to the reeds.",
        "Das Moor verschlingt die Unvorsichtigen. Bleib bei den Binsen.",
        [("Reed Causeway", "Binsendamm"), ("Leech Pools", "Egeltümpel"),
         ("The Drowned Hut", "Die ertrunkene Hütte"), ("Mire Lights", "Moorlichter"),
         ("Bog Oak", "Mooreiche"), ("The Fen Witch", "Die Moorhexe")]),
    5: ("Ships burn along the amber coast.",
        "An der Bernsteinküste brennen Schiffe.",
        [("Driftwood Beach", "Treibholzstrand"), ("The Tide Caves", "Die Gezeitenhöhlen"),
         ("Smugglers' Cove", "Schmugglerbucht"), ("Gull Rock", "Möwenfels"),
         ("The Broken Pier", "Der zerbrochene Steg"),
         ("The Corsair Captain", "Der Korsarenkapitän")]),
    6: ("The lake is still, and something waits beneath it.",
        "Der See ist still, und unter ihm wartet etwas.",
        [("Mere Shore", "Seeufer"), ("Fisher's Rest", "Fischerrast"),
         ("The Sunken Bell", "Die versunkene Glocke"), ("Misty Isle", "Nebelinsel"),
         ("The Willow Bend", "Die Weidenbiegung"), ("The Lake Wyrm", "Der Seewurm")]),
    7: ("Thorns have grown over the keep. Cut a way in.",
        "Dornen haben die Feste überwuchert. Schlag einen Weg hinein.",
        [("Bramble Gate", "Brombeertor"), ("The Rose Wall", "Die Rosenmauer"),
         ("Thorn Yard", "Dornenhof"), ("The Briar Hall", "Die Dornenhalle"),
         ("Withered Garden", "Welker Garten"), ("The Thorn Knight", "Der Dornenritter")]),
    8: ("The wind never rests on the heights.",
        "Auf den Höhen ruht der Wind nie.",
        [("Windy Steps", "Windige Stufen"), ("Eagle Nest", "Adlerhorst"),
         ("The Rope Bridge", "Die Hängebrücke"), ("Storm Crag", "Sturmklippe"),
         ("Cloud Shelf", "Wolkenbank"), ("The Gale Lord", "Der Sturmfürst")]),
    9: ("Ash falls like snow on the old road.",
        "Asche fällt wie Schnee auf die alte Straße.",
        [("Cinder Mile", "Schlackenmeile"), ("Burnt Inn", "Verbranntes Gasthaus"),
         ("Smoke Hollow", "Rauchsenke"), ("The Burnt Thicket", "Das verbrannte Dickicht"),
         ("Ember Ford", "Glutfurt"), ("The Ash Tyrant", "Der Aschentyrann")]),
    10: ("Ice grips the mouth of the river.",
         "Eis umklammert die Mündung des Flusses.",
         [("Frozen Bank", "Gefrorenes Ufer"), ("Icicle Cave", "Eiszapfenhöhle"),
          ("The White Falls", "Die weißen Fälle"), ("Rime Field", "Reiffeld"),
          ("Glacier Gate", "Gletschertor"), ("The Frost Giant", "Der Frostriese")]),
    11: ("Lanterns burn in the bay, though no ship comes.",
         "In der Bucht brennen Laternen, doch kein Schiff kommt.",
         [("Harbour Steps", "Hafenstufen"), ("The Net Market", "Der Netzmarkt"),
          ("Lighthouse Rock", "Leuchtturmfels"), ("Lantern Alley", "Laternengasse"),
          ("The Old Docks", "Die alten Docks"), ("The Harbour Master", "Der Hafenmeister")]),
    12: ("A whole vale lies under the water. Who drowned it?",
         "Ein ganzes Tal liegt unter Wasser. Wer hat es ertränkt?",
         [("Flooded Fields", "Überflutete Felder"), ("Drowned Chapel", "Ertrunkene Kapelle"),
          ("The Dam Wall", "Die Staumauer"), ("Sluice Gate", "Schleusentor"),
          ("Mud Flats", "Schlickwatt"), ("The Dam Keeper", "Der Dammwärter")]),
    13: ("Roots of iron break the earth.",
         "Wurzeln aus Eisen brechen die Erde auf.",
         [("Rust Hollow", "Rostsenke"), ("The Root Tunnels", "Die Wurzeltunnel"),
          ("Miner's Camp", "Bergmannslager"), ("Ore Vein", "Erzader"),
          ("The Iron Grove", "Der Eisenhain"), ("The Iron Heart", "Das eiserne Herz")]),
    14: ("Dusk lingers on the moor long after sunset.",
         "Die Dämmerung bleibt lange nach Sonnenuntergang über dem Moor.",
         [("Twilight Path", "Zwielichtpfad"), ("Heather Ring", "Heidering"),
          ("The Standing Stones", "Die stehenden Steine"), ("Owl Barrow", "Eulenhügelgrab"),
          ("Gloom Tarn", "Düstertümpel"), ("The Dusk Rider", "Der Dämmerreiter")]),
    15: ("The dunes sing, and their glass cuts deep.",
         "Die Dünen singen, und ihr Glas schneidet tief.",
         [("Shard Field", "Scherbenfeld"), ("Singing Dune", "Singende Düne"),
          ("The Glass Oasis", "Die Glasoase"), ("Sunburn Flats", "Sonnenbrandebene"),
          ("Mirror Ridge", "Spiegelgrat"), ("The Glass Serpent", "Die Glasschlange")]),
    16: ("Ravens circle the spire. They are counting.",
         "Raben kreisen um die Spitze. Sie zählen.",
         [("Feather Stair", "Federtreppe"), ("Crow Gallery", "Krähengalerie"),
          ("The Bell Tower", "Der Glockenturm"), ("Black Roost", "Schwarzer Horst"),
          ("Spire Bridge", "Turmbrücke"), ("The Raven Queen", "Die Rabenkönigin")]),
    17: ("Salt crusts every stone of the marsh.",
         "Salz überkrustet jeden Stein der Marsch.",
         [("Salt Pans", "Salzpfannen"), ("Heron Flats", "Reiherwatt"),
          ("The Brine Well", "Der Solebrunnen"), ("Crab Banks", "Krabbenbänke"),
          ("Tidewater Mill", "Gezeitenmühle"), ("The Marsh Hag", "Die Marschvettel")]),
    18: ("Nothing grows in the ember wastes, yet something walks there.",
         "In der Glutöde wächst nichts, und doch geht dort etwas umher.",
         [("Scorched Gate", "Versengtes Tor"), ("Lava Steps", "Lavastufen"),
          ("The Fire Pits", "Die Feuergruben"), ("Obsidian Field", "Obsidianfeld"),
          ("The Sulphur Vents", "Die Schwefelschlote"), ("The Flame Titan", "Der Flammentitan")]),
    19: ("The old wyrm sleeps. Let it sleep, if you can.",
         "Der alte Wurm schläft. Lass ihn schlafen, wenn du kannst.",
         [("Bone Road", "Knochenstraße"), ("Scale Hill", "Schuppenhügel"),
          ("The Dragon's Gate", "Das Drachentor"), ("Hoard Cave", "Hortgrotte"),
          ("Egg Chamber", "Eierkammer"), ("The Elder Wyrm", "Der uralte Wurm")]),
    20: ("Silver runs in the brook, and thieves follow it.",
         "Im Bach fließt Silber, und Diebe folgen ihm.",
         [("Brookside", "Bachufer"), ("The Silver Mill", "Die Silbermühle"),
          ("Thieves' Den", "Diebesnest"), ("Mill Weir", "Mühlenwehr"),
          ("Mint House", "Münzhaus"), ("The Silver Baron", "Der Silberbaron")]),
    21: ("The isles were one land once. Find what broke them.",
         "Die Inseln waren einst ein Land. Finde, was sie zerbrochen hat.",
         [("First Isle", "Erste Insel"), ("Shipwreck Reef", "Wrackriff"),
          ("The Split Stone", "Der gespaltene Stein"), ("Storm Isle", "Sturminsel"),
          ("Coral Gate", "Korallentor"), ("The Sea Breaker", "Der Meeresbrecher")]),
    22: ("Black water, black woods, black banners.",
         "Schwarzes Wasser, schwarze Wälder, schwarze Banner.",
         [("Dark Landing", "Dunkle Anlegestelle"), ("Tar Pits", "Teergruben"),
          ("The Black Ferry", "Die schwarze Fähre"), ("Shadow Weir", "Schattenwehr"),
          ("Inkwood", "Tintenwald"), ("The Black Admiral", "Der schwarze Admiral")]),
    23: ("The cliffs wear a crown of forts.",
         "Die Klippen tragen eine Krone aus Festungen.",
         [("Cliff Path", "Klippenpfad"), ("Chalk Fort", "Kreidefort"),
          ("The High Battery", "Die hohe Batterie"), ("Crown Gate", "Kronentor"),
          ("Sentinel Rock", "Wächterfels"), ("The Cliff Lord", "Der Klippenfürst")]),
    24: ("The last keep stands. End this war.",
         "Die letzte Feste steht noch. Beende diesen Krieg.",
         [("Outer Wall", "Äußere Mauer"), ("The Barbican", "Das Vorwerk"),
          ("Inner Bailey", "Innerer Hof"), ("The Great Hall", "Die große Halle"),
          ("Keep Tower", "Bergfried"), ("The Last King", "Der letzte König")]),
    26: ("The oasis burns day and night.",
         "Die Oase brennt Tag und Nacht.",
         [("Palm Shade", "Palmenschatten"), ("The Hot Springs", "Die heißen Quellen"),
          ("Burning Tents", "Brennende Zelte"), ("Date Market", "Dattelmarkt"),
          ("The Fire Well", "Der Feuerbrunnen"), ("The Oasis Djinn", "Der Oasendschinn")]),
    27: ("Not a sound on the mesa. Not even the wind.",
         "Kein Laut auf dem Tafelberg. Nicht einmal der Wind.",
         [("Red Stair", "Rote Treppe"), ("Hush Plateau", "Schweigeplateau"),
          ("The Stone Ears", "Die Steinohren"), ("Echo Gap", "Echospalt"),
          ("Quiet Camp", "Stilles Lager"), ("The Silent Monk", "Der schweigende Mönch")]),
    28: ("Gold glitters in the canyon, and so do blades.",
         "In der Schlucht glitzert Gold, und Klingen ebenso.",
         [("Canyon Mouth", "Schluchtmündung"), ("Prospector's Trail", "Schürferpfad"),
          ("The Gold Falls", "Die Goldfälle"), ("Rockslide", "Steinschlag"),
          ("Nugget Creek", "Goldbach"), ("The Gold Warden", "Der Goldwächter")]),
    29: ("The red road runs straight into danger.",
         "Die rote Straße führt geradewegs in die Gefahr.",
         [("Road Marker", "Meilenstein"), ("Caravan Halt", "Karawanenhalt"),
          ("The Red Arch", "Der rote Bogen"), ("Dust Devil", "Staubteufel"),
          ("Toll Post", "Zollposten"), ("The Road Baron", "Der Straßenbaron")]),
    30: ("The lost well was found, and something crawled out.",
         "Der verlorene Brunnen wurde gefunden, und etwas kroch heraus.",
         [("Dry Wadi", "Trockenes Wadi"), ("Rope and Bucket", "Seil und Eimer"),
          ("The Well Shaft", "Der Brunnenschacht"), ("Cistern Hall", "Zisternenhalle"),
          ("Deep Water", "Tiefes Wasser"), ("The Well Beast", "Die Brunnenbestie")]),
    31: ("Tomb robbers woke the sunken dead.",
         "Grabräuber haben die versunkenen Toten geweckt.",
         [("Tomb Steps", "Grabstufen"), ("Hall of Jars", "Halle der Krüge"),
          ("The Sealed Door", "Die versiegelte Tür"), ("Scarab Pit", "Skarabäusgrube"),
          ("Burial Barge", "Totenbarke"), ("The Tomb King", "Der Grabkönig")]),
    32: ("The dunes are dry, and so are the wells.",
         "Die Dünen sind trocken, und die Brunnen auch.",
         [("Thirst Road", "Durststraße"), ("Bleached Bones", "Gebleichte Knochen"),
          ("The Dry Fort", "Das trockene Fort"), ("Sand Sea", "Sandmeer"),
          ("Vulture Ridge", "Geiergrat"), ("The Dune Strider", "Der Dünenschreiter")]),
    33: ("An oasis so quiet that the birds whisper.",
         "Eine Oase, so still, dass die Vögel flüstern.",
         [("Still Pool", "Stiller Teich"), ("Lotus Court", "Lotoshof"),
          ("The Veiled Garden", "Der verschleierte Garten"), ("Moon Spring", "Mondquelle"),
          ("Shade Palace", "Schattenpalast"), ("The Veiled Sultan", "Der verschleierte Sultan")]),
    34: ("A plateau beneath a spire of rock, and a golden army upon it.",
         "Ein Plateau unter einem Felsturm, und ein goldenes Heer darauf.",
         [("Sunlit Slope", "Sonnenhang"), ("Gilded Camp", "Vergoldetes Lager"),
          ("The Sun Altar", "Der Sonnenaltar"), ("Brass Gate", "Messingtor"),
          ("Gold Terrace", "Goldterrasse"), ("The Golden General", "Der goldene General")]),
}

SECOND_MAP_THEMES = [
    ("The sands shift again; the road behind you is gone.",
     "Der Sand wandert wieder; der Weg hinter dir ist fort."),
    ("A storm of dust hides an army.", "Ein Staubsturm verbirgt ein Heer."),
    ("Old ruins rise from the dunes overnight.", "Über Nacht steigen alte Ruinen aus den Dünen."),
    ("The desert tribes ask for your help.", "Die Wüstenstämme bitten dich um Hilfe."),
]
# The stages of the second map's later chapters, each in its own chapter's land.
LATER_STAGES = {
    35: [("Dune Crossing", "Dünenübergang"), ("Sandstone Arch", "Sandsteinbogen"),
         ("The Buried Temple", "Der verschüttete Tempel"),
         ("Wind-Carved Hills", "Windgeformte Hügel"),
         ("Camel Trail", "Kamelpfad"), ("The Dune Chieftain", "Der Dünenhäuptling")],
    36: [("Dust Wall", "Staubwall"), ("Storm Camp", "Sturmlager"),
         ("The Hidden Host", "Das verborgene Heer"), ("Blind March", "Blinder Marsch"),
         ("Eye of the Storm", "Auge des Sturms"), ("The Storm Caller", "Der Sturmrufer")],
    37: [("Broken Columns", "Zerbrochene Säulen"), ("Forgotten Court", "Vergessener Hof"),
         ("The Sand Palace", "Der Sandpalast"), ("Statue Row", "Statuenreihe"),
         ("Throne Ruins", "Thronruinen"), ("The Ruin Guardian", "Der Ruinenwächter")],
    38: [("Tribal Camp", "Stammeslager"), ("Spear Rock", "Speerfels"),
         ("The Raider Nest", "Das Räubernest"), ("Water Trade", "Wasserhandel"),
         ("Night Raid", "Nachtüberfall"), ("The Raider King", "Der Räuberkönig")],
    39: [("Shimmering Sands", "Flimmernder Sand"), ("False Lake", "Falscher See"),
         ("The Heat Haze", "Das Hitzeflimmern"), ("Phantom Palms", "Geisterpalmen"),
         ("Glittering Crust", "Glitzerkruste"), ("The Mirage Weaver", "Der Trugbildweber")],
    40: [("Grey Horizon", "Grauer Horizont"), ("Choking Gully", "Stickige Rinne"),
         ("The Veiled Tower", "Der verhüllte Turm"), ("Lost Banners", "Verlorene Banner"),
         ("Sand Curtain", "Sandvorhang"), ("The Veiled Marshal", "Der verhüllte Marschall")],
    41: [("Needle Stones", "Nadelsteine"), ("Carved Glyphs", "Gemeißelte Zeichen"),
         ("The Sundial", "Die Sonnenuhr"), ("Fallen Obelisk", "Gestürzter Obelisk"),
         ("Shadow Line", "Schattenlinie"), ("The Stone Sentinel", "Der Steinwächter")],
    42: [("Carrion Path", "Aaspfad"), ("Feather Ledge", "Federsims"),
         ("The Bone Nest", "Das Knochennest"), ("Circling Wings", "Kreisende Schwingen"),
         ("Sheer Crag", "Steile Zinne"), ("The Vulture Lord", "Der Geierfürst")],
    43: [("Trembling Dunes", "Bebende Dünen"), ("Worm Tracks", "Wurmspuren"),
         ("The Sunken Maw", "Der versunkene Schlund"), ("Shed Skins", "Abgestreifte Häute"),
         ("The Deep Burrow", "Der tiefe Bau"), ("The Great Sandworm", "Der große Sandwurm")],
    44: [("Aqueduct Steps", "Aquäduktstufen"), ("Dripping Vault", "Tropfendes Gewölbe"),
         ("The Flooded Stair", "Die geflutete Treppe"), ("Pillar Maze", "Säulenlabyrinth"),
         ("The Dark Reservoir", "Das dunkle Becken"), ("The Cistern Hydra", "Die Zisternenhydra")],
    45: [("Crypt Stair", "Gruftstiege"), ("Ossuary", "Beinhaus"),
         ("The Sarcophagus Hall", "Die Sarkophaghalle"), ("Lamp of the Dead", "Totenlampe"),
         ("Silent Niches", "Stille Nischen"), ("The Bone Priest", "Der Knochenpriester")],
    46: [("Horse Meadow", "Pferdeweide"), ("Copper Mine", "Kupfermine"),
         ("The Felt Tents", "Die Filzzelte"), ("Grass Sea", "Grasmeer"),
         ("Hoofbeat Ridge", "Hufschlaggrat"), ("The Steppe Khan", "Der Steppenkhan")],
    47: [("Parched Ground", "Dürrer Boden"), ("Boiling Pools", "Kochende Tümpel"),
         ("The Salt Kiln", "Der Salzofen"), ("Sun Anvil", "Sonnenamboss"),
         ("Glowing Rim", "Glühender Rand"), ("The Fire Salamander", "Der Feuersalamander")],
    48: [("Storm Rampart", "Sturmwall"), ("Howling Gate", "Heulendes Tor"),
         ("The Dust Barracks", "Die Staubkaserne"), ("Citadel Yard", "Zitadellenhof"),
         ("Whirlwind Tower", "Wirbelwindturm"), ("The Storm Sultan", "Der Sturmsultan")],
}


def stages_of(chapter):
    """The names and the opening line of a chapter."""
    if chapter in CHAPTERS:
        english, german, names = CHAPTERS[chapter]
        return english, german, names
    theme = (chapter - 35) % len(SECOND_MAP_THEMES)
    english, german = SECOND_MAP_THEMES[theme]
    return english, german, LATER_STAGES[chapter]


def key(mode, chapter, stage):
    return mode * 10000 + chapter * 100 + stage


# A monster's key is the mode and its kind; a chapter's own boss is of the kind 100 + chapter, and
# is named as the battle against it. The second map's first chapter is written by hand but for
# its boss.
BOSS_CHAPTERS = [*FIRST_MAP_CHAPTERS, SECOND_MAP_FIRST_CHAPTER, *SECOND_MAP_CHAPTERS]


def boss_kind(chapter):
    return 100 + chapter


def boss(chapter, mode):
    return (NORMAL if mode == NORMAL else HARD) * 1000 + boss_kind(chapter)


def boss_modes(chapter):
    """The second map's chapters are played on normal only."""
    return (NORMAL, HARD) if chapter in FIRST_MAP_CHAPTERS else (NORMAL,)


def turn_to(chapter):
    """A chapter task's go: the first map's chapter to play, or the world map of the season last
    entered, from which the second map is one tap away."""
    return GO_TO_FIRST_MAP if chapter in FIRST_MAP_CHAPTERS else GO_TO_WORLD_MAP


def read_rows(name):
    lines = (HAND_WRITTEN / f"{name}.csv").read_text(encoding="utf-8").splitlines()
    return {row["sn"]: row for row in csv.DictReader(l for l in lines if not l.startswith("#"))}


def last_stage(chapter):
    return key(NORMAL, chapter, STAGES)


def energy(chapter, mode):
    first = 2 if chapter < SECOND_MAP_FIRST_CHAPTER else SECOND_MAP_FIRST_CHAPTER
    base = 4 + (chapter - first) // 4
    return base + {NORMAL: 0, HARD: 3, LEGEND: 5}[mode]


def band_of(chapter):
    # The second map's first chapter, written by hand, fights the wood's band.
    if chapter == SECOND_MAP_FIRST_CHAPTER:
        return BANDS[1]
    return BANDS[(chapter - 1) % 2]


def level_rows(chapter, the_map, previous, with_modes):
    """A chapter's stages: on the first map in all three modes, as the level window expects."""
    band = band_of(chapter)
    for mode in (NORMAL, HARD, LEGEND) if with_modes else (NORMAL,):
        for stage in range(1, STAGES + 1):
            sn = key(mode, chapter, stage)
            if mode == NORMAL:
                unlock = key(NORMAL, chapter, stage - 1) if stage > 1 else previous
            elif mode == HARD:
                # A stage is open on Hard once it is passed on Normal, as its window tells.
                unlock = key(NORMAL, chapter, stage)
            else:
                # And on Legend once it is passed on Hard, as its window tells.
                unlock = key(HARD, chapter, stage)
            kind = {ELITE_STAGE: ELITE_LEVEL, BOSS_STAGE: BOSS_LEVEL}.get(stage, NORMAL_LEVEL)
            is_boss = stage == BOSS_STAGE
            enemies = (band["enemies"] if mode == NORMAL else HARD_BANDS[(chapter - 1) % 2])
            # Legend fights the hard waves, and pays the hard loot, as in the first chapters. The
            # boss's battle has waves of its own, which end with the chapter's boss.
            waves = key(min(mode, HARD), band["chapter"], stage)
            if is_boss:
                waves = key(min(mode, HARD), chapter, stage)
            x, y, p1, p2, p3 = PLACES[stage - 1]
            yield dict(
                sn=sn, name=f"level_name_{chapter}_{stage}", isFormal=the_map, chapter=chapter,
                stage=stage, difficult=mode, type=kind, unlock=unlock,
                energy=energy(chapter, mode), coinNum=mode,
                dropID=key(HARD, chapter, stage) if mode == LEGEND else sn, showNum=4,
                battleData=waves,
                battlefield=DESERT_FIELD if the_map == 2 else band["field"], enemyList=enemies[stage - 1],
                bossList=boss(chapter, mode) if is_boss else "",
                posX=x, posY=y, p1xy=p1, p2xy=p2, p3xy=p3,
                bossAnimation=f"monster_{boss_kind(chapter)}" if is_boss else "",
                bossSize=70 if is_boss else "",
                bossPosX=-110 if is_boss else "", bossPosY=600 if is_boss else "")


def boss_rows():
    """Each chapter's boss, as strong as the boss of the band that it leads, in each mode."""
    monsters = read_rows("Monster")
    for chapter in BOSS_CHAPTERS:
        for mode in boss_modes(chapter):
            row = dict(monsters[str(band_of(chapter)["boss"] + (mode - 1) * 1000)])
            kind = boss_kind(chapter)
            row.update(sn=boss(chapter, mode), name=f"monster_name_{kind}",
                       icon=f"icon_monster_{kind}", model=f"monster_{kind}")
            yield row


def boss_wave_rows():
    """The waves of each boss's battle: those of its band's hand-written one, with its own boss."""
    waves = read_rows("LevelData")
    for chapter in BOSS_CHAPTERS:
        for mode in boss_modes(chapter):
            band_boss = str(band_of(chapter)["boss"] + (mode - 1) * 1000)
            row = dict(waves[str(key(mode, band_of(chapter)["chapter"], BOSS_STAGE))])
            row.update({column: str(boss(chapter, mode)) if value == band_boss else value
                        for column, value in row.items()})
            row["sn"] = key(mode, chapter, BOSS_STAGE)
            yield row


def write_boss_figures():
    for chapter in BOSS_CHAPTERS:
        kind = boss_kind(chapter)
        (FIGURES / f"monster_{kind}.xml").write_text(
            f'<Skeleton name="monster_{kind}" style="hero-body" '
            f'sprite="MonsterIcon/icon_monster_{kind}" size="320"/>\n', encoding="utf-8")


def drop_rows(levels):
    """Loot that grows stage by stage, as in the first chapters."""
    for level in levels:
        chapter, stage, mode = level["chapter"], level["stage"], level["difficult"]
        if mode == LEGEND:
            continue  # It pays the hard loot.
        # A chapter of the second map pays as the first map's does one place further on its road.
        like = chapter - 23 if chapter >= SECOND_MAP_FIRST_CHAPTER else chapter
        step = (like - 1) * STAGES + stage - 1
        scale = 2 if mode == HARD else 1
        food_min, food_max = (208 + 48 * step) * scale, (260 + 60 * step) * scale
        second_half = stage > STAGES // 2
        yield dict(sn=level["sn"], exp=(20 + 5 * step) * scale, foodMin=food_min,
                   foodMax=food_max, ironMin=food_min, ironMax=food_max, farmerMin=1,
                   farmerMax=3 if second_half else 2, item1DropID=2 if second_half else 1,
                   item1Num=2, item2DropID=13 if mode == HARD else 11 + (chapter + 1) % 2,
                   item2Num=1)


def chapter_list_updates():
    """The opening level and the box of each chapter past the hand-written ones."""
    # The second map's first chapter is written by hand but for the battle that opens it.
    rows = {SECOND_MAP_FIRST_CHAPTER: dict(unlock=SECOND_MAP_OPENS_AFTER)}
    for chapter in FIRST_MAP_CHAPTERS:
        rows[chapter] = dict(unlock=last_stage(chapter - 1),
                             coinNum=STAGES * (NORMAL + HARD + LEGEND),
                             chapterBoxUnlock=last_stage(chapter),
                             chapterBoxDropID=LATER_CHAPTER_BOX)
    for chapter in SECOND_MAP_CHAPTERS:
        rows[chapter] = dict(unlock=last_stage(chapter - 1), coinNum=STAGES * NORMAL,
                             chapterBoxUnlock=last_stage(chapter),
                             chapterBoxDropID=LATER_CHAPTER_BOX)
    return rows


def write(name, rows, comment):
    rows = list(rows)
    columns = list(dict.fromkeys(column for row in rows for column in row))
    with open(OUT / f"{name}.csv", "w", encoding="utf-8") as out:
        out.write(f"# Written by tools/campaign_tables.py; change that instead. {comment}\n")
        writer = csv.DictWriter(out, columns, lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def rewrite_chapter_list():
    """Sets the opening level, coins and box of the generated chapters in the hand-written list,
    and closes each map after the first until the one before it is done."""
    path = ROOT / "content" / "tables" / "campaign" / "ChapterList.csv"
    lines = path.read_text(encoding="utf-8").splitlines()
    comments = [line for line in lines if line.startswith("#")]
    rows = list(csv.DictReader(line for line in lines if not line.startswith("#")))
    updates = chapter_list_updates()
    for row in rows:
        chapter, the_map = int(row["sn"]), int(row["isFormal"])
        if chapter in updates:
            row.update({column: str(value) for column, value in updates[chapter].items()})
        elif the_map > 2:
            row["unlock"] = str(LATER_MAPS_OPEN_AFTER)
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(comments) + "\n")
        writer = csv.DictWriter(out, list(rows[0]), lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def main():
    OUT.mkdir(exist_ok=True)
    levels = []
    for chapter in FIRST_MAP_CHAPTERS:
        levels += level_rows(chapter, 1, last_stage(chapter - 1), with_modes=True)
    for chapter in SECOND_MAP_CHAPTERS:
        levels += level_rows(chapter, 2, last_stage(chapter - 1), with_modes=False)
    write("LevelInfo", levels, "Chapters after the first two of each map.")
    box = dict(sn=LATER_CHAPTER_BOX, exp=100, foodMin=4000, foodMax=4000, ironMin=4000,
               ironMax=4000, gemMin=100, gemMax=100, sureItem="5001|4001", itemNum="2|1")
    write("Drops", [box, *drop_rows(levels)],
          "The later chapters' chest, and the loot of the levels of the same key.")
    write("Monster", boss_rows(), "The boss of each chapter past the first two.")
    write("LevelData", boss_wave_rows(), "The waves of each chapter's boss battle.")
    write_boss_figures()

    # Every chapter past the hand-written ones has its tasks, on both maps, so that the chapter
    # tasks go on from the first map's last chapter to the second map's.
    story = [*FIRST_MAP_CHAPTERS, *SECOND_MAP_CHAPTERS]
    # The story's task goes on past the first map: its go-to leads to the map that it names.
    tasks = [(chapter, 1) for chapter in FIRST_MAP_CHAPTERS]
    tasks += [(chapter, 2) for chapter in (SECOND_MAP_FIRST_CHAPTER, *SECOND_MAP_CHAPTERS)]
    write("Task", (dict(sn=10000 + chapter, taskGroup=1, isFixed=1, taskGroupIcon="task_story",
                        taskName=f"chapter_name_{chapter}", taskTitle=f"chapter_number_{chapter}",
                        taskDesc=f"chapter_scene_{chapter}_0", taskConditon=2,
                        taskPara1=last_stage(chapter), taskPara3=the_map, targetNum=1,
                        dropID=CHAPTER_REWARD_DROPS[(chapter + 1) % 2])
                   for chapter, the_map in tasks),
          "The story's task of each chapter, on both maps.")
    write("ChapterTask",
          (dict(sn=chapter * 100 + order, version=1, chapter=chapter, order=order,
                icon="task_battle", description=f"chapter_task_{chapter * 100 + order}",
                taskType=1, objectiveType=1, objectiveParam1=key(NORMAL, chapter, stage),
                objectiveValue=1,
                dropId=TASK_DROPS[order % 2], turnToType=turn_to(chapter), turnTo="",
                triggerGuide=0)
           for chapter in story for order, stage in enumerate(TASK_STAGES, 1)),
          "Three battles of each chapter.")
    write("ChapterReward", (dict(sn=chapter, chapter=chapter, text="chapter_reward_1",
                                 dropId=CHAPTER_REWARD_DROPS[(chapter + 1) % 2])
                            for chapter in story), "Keyed by the chapter.")
    write("ChapterInfo",
          (dict(sn=chapter, chapter=chapter, taskFinshNum=0,
                chapterName=f"chapter_name_{chapter}", backPngScale=1, backPngPivot=0,
                backPngXPos=0, backPngYpos=0,
                heroImg=(3301, 4301)[chapter % 2], scale=1, isMirror=chapter % 2,
                xPos=(-200, 200)[chapter % 2], yPos=-40, bubbleType=2, bubbleHeight=140,
                bubbleWidth=420, bubbleXPos=(160, -160)[chapter % 2], bubbleYPos=150,
                bubbleText=f"chapter_scene_{chapter}_0") for chapter in story),
          "The opening scene of each chapter.")
    rewrite_chapter_list()

    with open(TEXT, "w", encoding="utf-8") as out:
        out.write("sn,English,German\n")
        writer = csv.writer(out, lineterminator="\n")
        for chapter in list(FIRST_MAP_CHAPTERS) + list(SECOND_MAP_CHAPTERS):
            english, german, names = stages_of(chapter)
            writer.writerow([f"chapter_scene_{chapter}_0", english, german])
            for stage, (name_en, name_de) in enumerate(names, 1):
                writer.writerow([f"level_name_{chapter}_{stage}", name_en, name_de])
            writer.writerow([f"monster_name_{boss_kind(chapter)}", *names[BOSS_STAGE - 1]])
            if chapter in story:
                for order, stage in enumerate(TASK_STAGES, 1):
                    name_en, name_de = names[stage - 1]
                    writer.writerow([f"chapter_task_{chapter * 100 + order}",
                                     f"Win the battle: {name_en}.",
                                     f"Gewinne die Schlacht: {name_de}."])


# What the script writes, or rewrites, below the root.
WRITTEN = [Path("content/tables/campaign"), Path("content/text/campaign_story.csv"),
           Path("content/objects/Skeleton")]


def differences(ours, theirs):
    """The files below WRITTEN that differ between two roots, or that only one has."""
    found = []
    for part in WRITTEN:
        if (ROOT / part).is_file():
            if not filecmp.cmp(ours / part, theirs / part, shallow=False):
                found.append(part)
            continue
        names = {path.relative_to(root / part) for root in (ours, theirs)
                 for path in (root / part).rglob("*") if path.is_file()}
        for name in sorted(names):
            a, b = ours / part / name, theirs / part / name
            if not (a.is_file() and b.is_file() and filecmp.cmp(a, b, shallow=False)):
                found.append(part / name)
    return found


def check():
    """Writes everything into a copy of what it writes, and says whether the committed files
    are what it writes."""
    global ROOT, OUT, TEXT, HAND_WRITTEN, FIGURES
    committed = ROOT
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch)
        for part in WRITTEN:
            (copy / part).parent.mkdir(parents=True, exist_ok=True)
            if (committed / part).is_file():
                shutil.copy2(committed / part, copy / part)
            else:
                shutil.copytree(committed / part, copy / part)
        ROOT = copy
        OUT = copy / OUT.relative_to(committed)
        TEXT = copy / TEXT.relative_to(committed)
        HAND_WRITTEN = copy / HAND_WRITTEN.relative_to(committed)
        FIGURES = copy / FIGURES.relative_to(committed)
        main()
        stale = differences(committed, copy)
    for part in stale:
        print(f"{part} is not what tools/campaign_tables.py writes", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--check"]:
        sys.exit(check())
    main()
