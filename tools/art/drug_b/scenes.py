"""Scene files of the party rooms: the living room and the kitchen."""
from kit import MUSTARD
from svgkit import area_obj, scene, skeleton_obj, spot, sprite_obj, write_json

I = "Sprites/Items/DrugItems"


def px(x, y):
    """A pixel of the 1920 x 1080 background as a world point."""
    return round((x - 960) / 100, 2), round((540 - y) / 100, 2)


def keyed(obj, key):
    """The long-press says key instead of the object's name."""
    for c in obj["components"]:
        if c["type"] == "Interactable":
            c["key"] = key
    return obj


def living():
    m = "DrugExtasisLivingManager"
    d = "Sprites/Drug/Living"
    items = [sprite_obj("RemoteControl", f"{I}/RemoteControl", px(1100, 590), (1.1, 1.1), 9, f"{m}.PickupRemoteControl", (1.3, 1.3)),
             sprite_obj("Casette", f"{I}/Casette", px(1010, 345), (1.2, 1.2), 9, f"{m}.PickupCasette", (1.3, 1.0)),
             sprite_obj("CasetteMusicRegular", f"{d}/CasetteMusicRegular", px(1700, 690), (1.56, 1.32), 9, f"{m}.PickupCasettes", (1.6, 1.3))]
    elements = [sprite_obj("ExtasisChillShadow", f"{d}/ExtasisChillShadow", px(1010, 885), (2.8, 0.5), 6),
                sprite_obj("GuySleepingShadow", f"{d}/GuySleepingShadow", px(1270, 735), (3.0, 0.5), 3),
                sprite_obj("ExtasisDead", f"{d}/ExtasisDead", px(1010, 790), (3.2, 2.2), 7, f"{m}.ClickExtasis", (2.4, 1.6))]
    man_sleeping = area_obj("ManSleeping", (0, 0.6), (2.2, 3.0), "")
    guy_sleeping = skeleton_obj("GuySleeping", "DrugGuySleeping", px(1270, 625), 5)
    guy_sleeping["children"] = [man_sleeping]
    chars = [skeleton_obj("Couple", "DrugCouple", px(620, 615), 4, animation="idle", loop=True),
             skeleton_obj("WomanCouch", "DrugWomanCouch", px(900, 615), 4, "", (1.8, 3.0), (0, 0.6), animation="idle", loop=True),
             guy_sleeping,
             skeleton_obj("GuySleeping2", "DrugGuySleeping2", px(330, 880), 7, animation="idle", loop=True),
             skeleton_obj("Guy", "DrugPartyGuy", px(680, 975), 7, animation="dance-1", loop=True),
             skeleton_obj("Woman", "DrugPartyWoman", px(1360, 975), 7, animation="dance-1", loop=True),
             skeleton_obj("ExtasisChill", "DrugExtasisChill", px(1010, 885), 8, f"{m}.ClickExtasis", (2.6, 2.4), (0, 1.1),
                          animation="idle", loop=True),
             skeleton_obj("ExtasisDancer", "DrugExtasisDancer", px(1010, 900), 8, f"{m}.ClickExtasis", (2.4, 3.0), (0, 1.4),
                          animation="dance-1", loop=True),
             skeleton_obj("Speakers", "DrugSpeakers", px(1700, 900), 5, f"{m}.ClickSpeakers", (4.2, 4.3), (0, 2.1),
                          animation="quiet", loop=True),
             keyed(skeleton_obj("Door", "DrugSaloonDoor", px(185, 660), 5, f"{m}.Kitchen", (2.6, 4.0), (0, 1.6),
                                animation="idle"), "Door")]
    objects = [sprite_obj("AC", f"{d}/AC", px(1360, 220), (4.2, 2.0), 3, f"{m}.ClickAC", (4.2, 1.6))]
    spots = [spot("ExtasisChillSpot", px(1010, 770)), spot("ExtasisDancerSpot", px(1010, 750)), spot("ExtasisDeadSpot", px(1010, 790)),
             spot("ManSleepingSpot", px(1270, 500)), spot("WomanCouchSpot", px(900, 470)), spot("SpeakersSpot", px(1700, 620)),
             spot("ACSpot", px(1360, 220)), spot("DoorSpot", px(185, 500)), spot("RemoteControlSpot", px(1100, 590)),
             spot("CasetteSpot", px(1010, 345)), spot("CasetteMusicRegularSpot", px(1700, 690))]
    data = scene(f"{d}/DrugExtasisLivingBackground", objects, items, elements, chars, spots, m)
    # the air conditioner's display: the room writes the set degrees into Temp
    ax, ay = px(1360 + 125, 220 - 39)
    display = {"name": "ACDisplay", "layer": "ui", "components": [{"type": "Canvas", "sortingOrder": 0}],
               "children": [{"name": "Temp", "position": [round(ax * 100), round(ay * 100)], "size": [110, 54],
                             "components": [{"type": "Text", "text": "19", "fontSize": 40, "bold": True,
                                             "alignment": "MiddleCenter", "color": "#7de0a0", "raycastTarget": False}]}]}
    data["objects"].insert(-1, display)
    write_json("Scenes/DrugExtasisLiving.json", data)


def kitchen():
    m = "DrugExtasisKitchenManager"
    d = "Sprites/Drug/Kitchen"
    items = [sprite_obj("Waters", f"{I}/Waters", px(300, 425), (1.5, 1.5), 9, f"{m}.PickupWaters", (1.6, 1.5)),
             sprite_obj("AluminumFoil", f"{I}/AluminumFoil", px(1270, 525), (1.2, 1.2), 9, f"{m}.PickupFoil", (1.3, 1.1)),
             sprite_obj("Brush", f"{I}/Brush", px(1420, 520), (1.2, 1.2), 9, f"{m}.PickupBrush", (1.3, 1.2))]
    # the open fridge is only a picture: taps and items on the fridge go to the Fridge area, so
    # "Waters" on "Fridge" reads the same open or shut; the open door leaf is tappable while open
    fridge_open = sprite_obj("FridgeOpen", f"{d}/FridgeOpen", px(370, 530), (5.2, 6.8), 3)
    fridge_door = keyed(area_obj("FridgeDoor", (1.6, 0), (1.5, 6.4), f"{m}.ClickFridge"), "Fridge")
    fridge_door["active"] = False
    fridge_open["children"] = [fridge_door]
    elements = [sprite_obj("Flood", f"{d}/Flood", px(960, 935), (17.8, 2.8), 2),
                sprite_obj("ManKitchenShadow", f"{d}/ManKitchenShadow", px(720, 985), (2.6, 0.5), 5),
                fridge_open,
                sprite_obj("DoorOpen", f"{d}/DoorOpen", px(940, 710), (5.6, 2.8), 4),
                sprite_obj("WaterHoseOk", f"{d}/WaterHoseOk", px(1000, 710), (2.0, 2.2), 5),
                sprite_obj("WaterHoseBroken", f"{d}/WaterHoseBroken", px(1000, 710), (2.0, 2.2), 5),
                sprite_obj("DoorClose", f"{d}/DoorClose", px(940, 710), (3.8, 2.4), 6)]
    chars = [keyed(skeleton_obj("Man", "DrugPartyOwner", px(720, 985), 6, f"{m}.ClickMan", (2.0, 5.4), (0, 2.6)), "PartyOwner"),
             skeleton_obj("TapWater", "DrugTapWater", px(1050, 468), 7, animation="off"),
             keyed(skeleton_obj("Door", "DrugSaloonDoor", px(1755, 720), 5, f"{m}.ClickDoor", (2.6, 4.0), (0, 1.6),
                                animation="idle"), "Door")]
    objects = [area_obj("Floor", px(960, 960), (19.2, 2.4), f"{m}.ClickFloor"),
               area_obj("Fridge", px(290, 530), (3.4, 6.0), f"{m}.ClickFridge"),
               area_obj("Cabinet", px(940, 710), (3.6, 2.2), f"{m}.ClickCabinet"),
               area_obj("WaterHose", px(1030, 700), (1.2, 1.8), f"{m}.ClickWaterHose"),
               area_obj("Faucet", px(1000, 480), (2.0, 1.8), f"{m}.ClickFaucet")]
    spots = [spot("ManKitchenSpot", px(720, 640)), spot("FridgeSpot", px(290, 330)), spot("CabinetSpot", px(850, 710)),
             spot("FaucetSpot", px(1000, 430)), spot("FloorSpot", px(1300, 960)), spot("WaterHoseSpot", px(1030, 700)),
             spot("WatersSpot", px(300, 425)), spot("AluminumFoilSpot", px(1270, 525)), spot("BrushSpot", px(1420, 520)),
             spot("DoorSpot", px(1755, 560))]
    write_json("Scenes/DrugExtasisKitchen.json", scene(f"{d}/DrugExtasisKitchenBackground", objects, items, elements, chars, spots, m))


def build():
    living()
    kitchen()
