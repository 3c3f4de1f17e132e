"""Scene files of the War front (camp, kitchen, infirmary, prisoner tent, box close-up, radio, bridge, beach)."""
from svgkit import area_obj, scene, skeleton_obj, spot, sprite_obj, write_json


def arrow(name, manager, handler, pos, direction, key=None):
    """An exit arrow; key names the room it leads to for the long-press (else the object's name)."""
    return sprite_obj(name, f"Sprites/War/Arrow{direction}", pos, (1.4, 1.0), 12, f"{manager}.{handler}", (1.6, 1.3), tag="Arrow",
                      key=key)


def keyed(obj, key):
    """The long-press says key instead of the object's name (a door says the room it opens)."""
    for c in obj["components"]:
        if c["type"] == "Interactable":
            c["key"] = key
    return obj


def camp():
    m = "WarCampManager"
    d = "Sprites/War/Camp"
    tent_root = (-3.2, -3.7)
    # the tent's art box spans -300..300 x -450..14 skeleton pixels around its root
    tent_centre = (tent_root[0], round(tent_root[1] + 2.18, 2))
    items = [sprite_obj("Rope", f"{d}/Rope", (-7.3, -3.2), (1.7, 1.1), 9, f"{m}.PickUpRope", (1.8, 1.3))]
    elements = [sprite_obj("TentOpen", f"{d}/TentOpen", tent_centre, (6.0, 4.64), 6, f"{m}.ClickTent", (5.0, 4.2)),
                sprite_obj("BirdShit", f"{d}/BirdShit", (-3.2, -0.7), (5.0, 3.0), 6),
                sprite_obj("Anthill", f"{d}/Anthill", (3.0, -3.5), (2.4, 1.5), 5, f"{m}.ClickAnthill", (2.4, 1.5)),
                sprite_obj("AnthillOpen", f"{d}/AnthillOpen", (3.0, -3.5), (2.4, 1.5), 5, f"{m}.ClickAnthill", (2.4, 1.5)),
                sprite_obj("FaucetWar", f"{d}/FaucetWar", (6.4, -2.0), (2.2, 3.1), 5, "", (2.2, 3.1)),
                sprite_obj("RopeShadow", f"{d}/RopeShadow", (-7.25, -3.62), (1.7, 0.4), 8)]
    chars = [skeleton_obj("Tent", "WarTent", tent_root, 5, f"{m}.ClickTent", (5.2, 4.4), (0, 2.0), animation="idle", loop=True),
             skeleton_obj("Birds", "WarBirds", (tent_root[0], round(tent_root[1] + 4.2, 2)), 7, f"{m}.ClickTent", (4.0, 1.6), (0, -0.5),
                          animation="idle-1", loop=True),
             skeleton_obj("Ants", "WarAnts", (3.0, -4.1), 6, animation="idle", loop=True)]
    objects = [sprite_obj("Cemetery", f"{d}/SignCemetery", (-8.3, -1.6), (1.7, 2.7), 3, f"{m}.Cemetery", (1.8, 2.7), key="WarCemetery"),
               sprite_obj("Radio", f"{d}/SignRadio", (0.9, -1.0), (1.5, 2.4), 3, f"{m}.Radio", (1.8, 2.6), key="WarRadio"),
               arrow("Right", m, "Right", (8.6, -3.6), "Right", "WarPrisoner")]
    spots = [spot("TentSpot", (-3.2, -2.0)), spot("BirdsSpot", (-3.2, 0.6)), spot("AnthillSpot", (3.0, -3.5)),
             spot("AnthillOpenSpot", (3.0, -3.5)), spot("FaucetWarSpot", (6.4, -2.4)), spot("RopeSpot", (-7.3, -3.2)),
             spot("CemeterySpot", (-8.3, -1.2)), spot("RadioSpot", (0.9, -0.6)), spot("RightSpot", (8.6, -3.6))]
    write_json("Scenes/WarCamp.json", scene(f"{d}/WarCampBackground", objects, items, elements, chars, spots, m))


def kitchen():
    m = "WarKitchenManager"
    d = "Sprites/War/Kitchen"
    items = [sprite_obj("Tomato", f"{d}/Tomato", (-1.2, -0.62), (1.1, 1.1), 9, f"{m}.PickUpTomato", (1.3, 1.3)),
             sprite_obj("Jar", f"{d}/Jar", (-5.3, -0.38), (1.0, 1.32), 9, f"{m}.PickUpJar", (1.2, 1.5)),
             sprite_obj("Carrot", f"{d}/Carrot", (1.3, -0.78), (1.7, 0.7), 9, f"{m}.PickUpCarrots", (1.8, 1.0))]
    elements = [sprite_obj("TomatoShadow", f"{d}/TomatoShadow", (-1.2, -1.12), (1.1, 0.3), 8),
                sprite_obj("JarShadow", f"{d}/JarShadow", (-5.3, -1.02), (1.0, 0.26), 8),
                sprite_obj("CarrotShadow", f"{d}/CarrotShadow", (1.3, -1.08), (1.7, 0.26), 8)]
    objects = [arrow("Exit", m, "Exit", (8.6, -3.9), "Down", "WarCamp")]
    spots = [spot("TomatoSpot", (-1.2, -0.62)), spot("JarSpot", (-5.3, -0.38)), spot("CarrotSpot", (1.3, -0.78)),
             spot("ExitSpot", (8.6, -3.9))]
    chars = [skeleton_obj("Cook", "WarCook", (3.3, -4.6), 6, animation="idle", loop=True)]
    write_json("Scenes/WarKitchen.json", scene(f"{d}/WarKitchenBackground", objects, items, elements, chars, spots, m))


def beach():
    m = "WarBeachManager"
    d = "Sprites/War/Beach"
    items = [sprite_obj("MilitaryNecklace", f"{d}/MilitaryNecklace", (2.4, -3.6), (2.6, 1.69), 9, f"{m}.PickUpNecklace", (2.6, 1.7))]
    objects = [arrow("Exit", m, "Exit", (-8.6, -3.6), "Left", "WarBridge")]
    spots = [spot("MilitaryNecklaceSpot", (2.4, -3.6)), spot("ExitSpot", (-8.6, -3.6))]
    write_json("Scenes/WarBeach.json", scene(f"{d}/WarBeachBackground", objects, items, [], [], spots, m))


def prisoner():
    m = "WarPrisonerManager"
    d = "Sprites/War/Prisoner"
    items = [sprite_obj("FishingRod", f"{d}/FishingRod", (3.8, -1.5), (2.0, 3.4), 9, f"{m}.PickUpFishingRod", (1.6, 3.0)),
             sprite_obj("Helmet", f"{d}/Helmet", (6.2, -1.75), (1.6, 0.96), 9, f"{m}.PickUpHelmet", (1.6, 1.2)),
             sprite_obj("Shovel", f"{d}/Shovel", (-6.9, -3.0), (1.2, 3.04), 9, f"{m}.PickUpShovel", (1.2, 3.0))]
    elements = [sprite_obj("ShovelShadow", f"{d}/ShovelShadow", (-6.9, -4.45), (1.6, 0.36), 8),
                sprite_obj("BoxClose", f"{d}/BoxClose", (-3.4, -3.7), (4.0, 2.9), 5),
                sprite_obj("BoxOpen", f"{d}/BoxOpen", (-3.4, -3.7), (4.0, 2.9), 5)]
    chars = [skeleton_obj("Prisoner", "WarPrisoner", (0.4, -4.3), 6, f"{m}.ClickPrisoner", (2.6, 5.8), (0, 2.7),
                          animation="idle-1", loop=True)]
    objects = [keyed(area_obj("Tent", (-6.4, -0.6), (2.2, 3.2), f"{m}.Tent"), "WarInfirmary"),
               area_obj("Box", (-3.4, -3.8), (3.8, 2.4), f"{m}.ClickBox"),
               arrow("Left", m, "Left", (-8.6, -3.9), "Left", "WarCamp"),
               arrow("Right", m, "Right", (8.6, -3.9), "Right", "WarBridge")]
    spots = [spot("PrisonerSpot", (0.4, -1.2)), spot("FishingRodSpot", (3.8, -1.2)),
             spot("HelmetSpot", (6.2, -1.75)), spot("ShovelSpot", (-6.9, -2.6)), spot("BoxSpot", (-3.4, -3.6)),
             spot("TentSpot", (-6.4, -0.6)), spot("LeftSpot", (-8.6, -3.9)), spot("RightSpot", (8.6, -3.9))]
    write_json("Scenes/WarPrisoner.json", scene(f"{d}/WarPrisonerBackground", objects, items, elements, chars, spots, m))


def ui(name, pos, size, comps, children=None):
    o = {"name": name, "position": list(pos), "size": list(size), "components": comps}
    if children:
        o["children"] = children
    return o


def box_zoom():
    m = "WarBoxZoomManager"
    d = "Sprites/War/BoxZoom"
    wheels = []
    for i in range(4):
        x = -300 + i * 200
        wheels.append(ui(f"Wheel{i + 1}", (x, -60), (160, 220), [{"type": "Image", "sprite": f"{d}/Wheel", "raycastTarget": False}]))
        wheels.append(ui(f"but{i + 1}", (x, -60), (150, 200), [{"type": "Text", "text": "0", "fontSize": 130, "bold": True,
                                                                "alignment": "MiddleCenter", "color": "#2b2340"}]))
        wheels.append(ui(f"Up{i + 1}", (x, 120), (150, 100), [{"type": "Image", "sprite": f"{d}/ButtonUp"},
                                                             {"type": "Button", "onClick": f"{m}.ClickButton({i + 1})"}]))
        wheels.append(ui(f"Down{i + 1}", (x, -240), (150, 100), [{"type": "Image", "sprite": f"{d}/ButtonDown"},
                                                                {"type": "Button", "onClick": f"{m}.ClickButton({-(i + 1)})"}]))
    canvas = {"name": "BoxCanvas", "layer": "ui", "components": [{"type": "Canvas", "sortingOrder": 1}],
              "children": [{"name": "Wheels", "children": wheels}]}
    objects = [area_obj("BoxClock", (5.6, 2.9), (2.3, 2.3), f"{m}.ClickClock"),
               area_obj("Numbers", (-3.3, 3.1), (6.0, 1.4), f"{m}.ClickNumbers"),
               arrow("Back", m, "Back", (-8.6, -4.0), "Down"), canvas]
    write_json("Scenes/WarBoxZoom.json", scene(f"{d}/WarBoxZoomBackground", objects, [], [], [], [], m))


def infirmary():
    m = "WarinfirmaryManager"
    d = "Sprites/War/Infirmary"
    elements = [sprite_obj("Cables", f"{d}/Cables", (4.08, -0.55), (3.36, 1.54), 7),
                sprite_obj("EmptyBag", f"{d}/EmptyBag", (2.5, 1.46), (1.6, 2.64), 5),
                sprite_obj("FullBag", f"{d}/FullBag", (2.5, 1.46), (1.6, 2.64), 5)]
    chars = [skeleton_obj("Medic", "WarMedic", (0.0, -4.1), 6, f"{m}.ClickMedic", (2.6, 6.0), (0, 2.8)),
             skeleton_obj("Soldier", "WarInjuredSoldier", (5.6, -3.9), 5, f"{m}.ClickSoldier", (6.0, 3.3), (0, 1.5),
                          animation="idle", loop=True)]
    objects = [area_obj("SerumBag", (2.5, 1.46), (1.8, 2.8), f"{m}.ClickSerum"),
               arrow("Exit", m, "Exit", (-8.6, -4.1), "Down", "WarPrisoner")]
    spots = [spot("MedicSpot", (0.0, -1.2)), spot("SoldierSpot", (5.6, -2.2)), spot("SerumBagSpot", (2.5, 1.46)),
             spot("ExitSpot", (-8.6, -4.1))]
    write_json("Scenes/WarInfirmary.json", scene(f"{d}/WarInfirmaryBackground", objects, [], elements, chars, spots, m))


def radio():
    m = "WarRadioManager"
    d = "Sprites/War/Radio"
    root = (0.4, -3.9)
    elements = [sprite_obj("AntennaDownShadow", f"{d}/AntennaDownShadow", (-5.4, -3.95), (7.2, 0.44), 2),
                sprite_obj("AntennaUpShadow", f"{d}/AntennaUpShadow", (-1.6, -3.95), (2.2, 0.44), 2),
                sprite_obj("DonkeyShadow", f"{d}/DonkeyShadow", (2.5, -3.95), (3.4, 0.5), 2),
                sprite_obj("Rope", f"{d}/Rope", (-1.6, -3.6), (1.4, 0.8), 7)]
    chars = [skeleton_obj("DonkeyAntenna", "WarDonkey", root, 7, animation="donkey-idle", loop=True)]
    objects = [sprite_obj("Radio", f"{d}/Radio", (6.6, -0.4), (2.8, 2.5), 6, f"{m}.ClickRadio", (2.8, 2.2)),
               area_obj("Donkey", (2.5, -2.4), (3.6, 2.8), f"{m}.ClickDonkey"),
               area_obj("TowerAntenna", (-4.4, -2.4), (6.0, 3.6), f"{m}.ClickAntenna"),
               arrow("Back", m, "Back", (8.6, -4.2), "Down")]
    spots = [spot("DonkeySpot", (2.5, -2.2)), spot("RadioSpot", (6.6, -0.6)), spot("TowerAntennaSpot", (-4.4, -3.4)),
             spot("BackSpot", (8.6, -4.2))]
    write_json("Scenes/WarRadio.json", scene(f"{d}/WarRadioBackground", objects, [], elements, chars, spots, m))


def bridge():
    m = "WarBridgeManager"
    d = "Sprites/War/Bridge"
    items = [sprite_obj("BucketWar", f"{d}/BucketWar", (-8.3, -2.2), (1.6, 1.4), 9, f"{m}.ClickBucket", (1.6, 1.5)),
             sprite_obj("Wood", f"{d}/Wood", (-4.8, -3.7), (2.4, 0.8), 9, f"{m}.ClickWood", (2.4, 1.0))]
    elements = [sprite_obj("BucketWarShadow", f"{d}/BucketWarShadow", (-8.3, -2.9), (1.6, 0.3), 8),
                sprite_obj("WoodShadow", f"{d}/WoodShadow", (-4.8, -4.05), (2.4, 0.3), 8),
                sprite_obj("BeforeExplosion", f"{d}/BeforeExplosion", (0.4, -0.55), (7.2, 1.1), 3),
                sprite_obj("Explosion", f"{d}/Explosion", (0.4, -0.6), (7.2, 1.3), 3),
                sprite_obj("Sandbags1", f"{d}/Sandbags", (5.2, -0.05), (3.0, 1.5), 6),
                sprite_obj("Sandbags2", f"{d}/Sandbags", (7.8, -0.05), (3.0, 1.5), 6),
                sprite_obj("Enemy1", f"{d}/Enemy1", (3.95, 0.9), (1.2, 2.5), 4),
                sprite_obj("Enemy2", f"{d}/Enemy2", (8.75, 0.9), (1.2, 2.5), 4)]
    chars = [skeleton_obj("Soldier", "WarBridgeSoldier", (-6.6, -1.1), 7, f"{m}.ClickSoldier", (2.2, 4.8), (0, 2.2)),
             skeleton_obj("Enemies", "WarEnemies", (5.0, -0.3), 5, f"{m}.ClickEnemies", (5.0, 2.0), (1.2, 0.5),
                          animation="idle", loop=True),
             skeleton_obj("Planes", "WarPlanes", (0.0, 3.4), 2, animation="idle", loop=True)]
    objects = [area_obj("Mortar", (-4.55, -0.3), (1.6, 1.8), f"{m}.ClickMortar"),
               area_obj("Bridge", (0.4, -0.6), (5.6, 1.4), f"{m}.ClickBridge"),
               arrow("Back", m, "Back", (-8.6, -4.2), "Down")]
    spots = [spot("SoldierSpot", (-6.6, 1.2)), spot("MortarSpot", (-4.55, -0.3)), spot("EnemiesSpot", (6.2, 0.6)),
             spot("BridgeSpot", (0.4, -0.6)), spot("BucketWarSpot", (-8.3, -2.2)), spot("WoodSpot", (-4.8, -3.7)),
             spot("BackSpot", (-8.6, -4.2))]
    write_json("Scenes/WarBridge.json", scene(f"{d}/WarBridgeBackground", objects, items, elements, chars, spots, m))


def build():
    camp()
    bridge()
    radio()
    infirmary()
    prisoner()
    box_zoom()
    kitchen()
    beach()
