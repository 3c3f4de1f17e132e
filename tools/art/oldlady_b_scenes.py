"""Scene files of the OldLady school, wedding and after-wedding rooms (objects, art, bindings)."""
from svgkit import (OUT, area_obj, exit_arrow, scene, skeleton_obj, spot, sprite_obj, svg, write, write_json)


def arrows():
    s = f'stroke="{OUT}" stroke-width="8" stroke-linejoin="round"'
    right = f'<path d="M16 60 L86 60 L86 20 L152 80 L86 140 L86 100 L16 100 Z" fill="#fbf7ee" {s}/>'
    write("Sprites/OldLady/ExitArrow.svg", svg(168, 160, right))
    write("Sprites/OldLady/ExitArrowLeft.svg", svg(168, 160, f'<g transform="translate(168 0) scale(-1 1)">{right}</g>'))


def school_class():
    m = "OldLadySchoolClassManager"
    items = [sprite_obj("MagnifyingGlass", "Sprites/OldLady/SchoolClass/MagnifyingGlass", (6.1, 0.4), (1.1, 1.1), 9,
                        f"{m}.PickUpMagnifyingGlass", (1.3, 1.2)),
             sprite_obj("Pencil", "Sprites/OldLady/SchoolClass/Pencil", (-0.4, -3.72), (1.3, 0.39), 9,
                        f"{m}.PickUpPencil", (1.3, 0.6))]
    elements = [sprite_obj("BlackboardBag", "Sprites/OldLady/SchoolClass/BlackboardBag", (1.3, 2.05), (2.3, 2.45), 2),
                sprite_obj("BlackboardFace", "Sprites/OldLady/SchoolClass/BlackboardFace", (1.3, 2.05), (2.6, 2.6), 2)]
    chars = [skeleton_obj("Teacher", "OldLadyTeacher", (3.6, -1.75), 5, f"{m}.ClickTeacher", (2.2, 4.9), (0, 2.4)),
             skeleton_obj("Student1", "OldLadyStudent1", (-6.6, -5.4), 7),
             skeleton_obj("Student2", "OldLadyStudent2", (-3.9, -5.4), 7),
             skeleton_obj("Student3", "OldLadyStudent3", (1.7, -5.4), 7, animation="idle", loop=True),
             skeleton_obj("Student4", "OldLadyStudent4", (4.4, -5.4), 7)]
    # the desk's tap point lies left of the pencil, which a tap at the desk's centre must not hit
    objects = [area_obj("Door", (-7.6, -0.5), (2.2, 4.6), f"{m}.Exit"),
               area_obj("Blackboard", (-1.2, 2.1), (7.6, 3.6), f"{m}.ClickBlackboard"),
               area_obj("Desk", (-1.4, -4.1), (2.8, 1.4), f"{m}.ClickDesk")]
    spots = [spot("TeacherSpot", (3.6, 1.2)), spot("DeskSpot", (-1.8, -4.0)), spot("BlackboardSpot", (-1.2, 2.1)),
             spot("MagnifyingGlassSpot", (6.1, 0.4)), spot("PencilSpot", (-0.4, -3.72)), spot("DoorSpot", (-7.6, -0.3))]
    write_json("Scenes/OldLadySchoolClass.json",
               scene("Sprites/OldLady/SchoolClass/OldLadySchoolClassBackground", objects, items, elements, chars, spots, m))


# the nine dots: row-major from the top left, spacing 1.7 around the drawing area's centre, so
# every four-stroke solution (each overshoots the square by one spacing) stays on the paper
DOT_SPACING = 1.7
DOT_CENTRE = (0.28, 0.33)


def dot_positions():
    cx, cy = DOT_CENTRE
    return [(round(cx + (c - 1) * DOT_SPACING, 2), round(cy + (1 - r) * DOT_SPACING, 2)) for r in range(3) for c in range(3)]


def school_desk():
    m = "OldLadySchoolClassDeskManager"
    dots = [sprite_obj(f"Dot{i + 1}", "Sprites/OldLady/SchoolDesk/Dot", p, (0.4, 0.4), 6) for i, p in enumerate(dot_positions())]
    items = [sprite_obj("Pencil", "Sprites/OldLady/SchoolDesk/Pencil", (6.5, -1.0), (3.2, 0.88), 9, f"{m}.PickUpPencil", (3.2, 1.0))]
    elements = [sprite_obj("Paper", "Sprites/OldLady/SchoolDesk/Paper", (0.43, 0.01), (8.26, 9.82), 2),
                sprite_obj("PencilShadow", "Sprites/OldLady/SchoolDesk/PencilShadow", (6.55, -1.2), (3.2, 0.88), 8),
                sprite_obj("Eraser", "Sprites/OldLady/SchoolDesk/Eraser", (-6.3, -2.3), (2.2, 1.34), 9, f"{m}.ClickEraser", (2.2, 1.4))]
    objects = [{"name": "TargetPoints", "children": dots}, {"name": "Lines", "children": []},
               exit_arrow(m, (-8.75, -4.5), flip=True)]
    spots = [spot("PencilSpot", (6.5, -1.0)), spot("EraserSpot", (-6.3, -2.3))]
    write_json("Scenes/OldLadySchoolClassDesk.json",
               scene("Sprites/OldLady/SchoolDesk/OldLadySchoolClassDeskBackground", objects, items, elements, [], spots, m))


def school_aisle():
    m = "OldLadySchoolAisleManager"
    items = [sprite_obj("Hanger", "Sprites/OldLady/SchoolAisle/Hanger", (-2.0, 1.45), (1.3, 0.91), 9, f"{m}.PickUpHanger", (1.5, 1.2))]
    elements = [sprite_obj("OwlShadow", "Sprites/OldLady/SchoolAisle/OwlShadow", (4.8, 0.78), (3.0, 0.6), 4)]
    chars = [skeleton_obj("Owl", "OldLadyOwl", (4.8, 0.76), 6, f"{m}.ClickOwl", (2.6, 3.4), (0, 1.6)),
             skeleton_obj("SchoolBell", "OldLadySchoolBell", (1.0, 3.4), 6, f"{m}.HitBell", (2.2, 2.6), (0, -1.0),
                          animation="static")]
    objects = [area_obj("Door", (-7.0, -0.1), (2.2, 4.8), f"{m}.Exit"), exit_arrow(m, (-7.0, -3.6), flip=True)]
    spots = [spot("OwlSpot", (4.8, 2.2)), spot("SchoolBellSpot", (1.0, 2.3)), spot("HangerSpot", (-2.0, 1.45)),
             spot("DoorSpot", (-7.0, 0.4))]
    write_json("Scenes/OldLadySchoolAisle.json",
               scene("Sprites/OldLady/SchoolAisle/OldLadySchoolAisleBackground", objects, items, elements, chars, spots, m))


# each feature option: tap box (for a 6.4-unit face; scaled with FACE_SIZE), and the point of the 600 x 600 face box (y down) its picture is
# centred on (see the art's FEATURE_CENTRE_Y); the head's tap box reaches down over the face
FEATURES = [("Heads", "Head", "ClickHead", 3, (5.2, 6.0), 122),
            ("Eyes", "Eye", "ClickEye", 5, (3.6, 1.1), 270),
            ("Noses", "Nose", "ClickNose", 5, (1.5, 1.1), 358),
            ("Mouths", "Mouth", "ClickMouth", 5, (3.0, 1.2), 455)]
FACE_CENTRE = (0, 0.25)
FACE_SIZE = 8.0
HEAD_BOX_CENTRE_Y = 0.13


def blackboard():
    m = "OldLadyBlackboardManager"
    objects = []
    spots = []
    for group, single, handler, order, box, centre_y in FEATURES:
        y = round(FACE_CENTRE[1] + (300 - centre_y) * FACE_SIZE / 600, 3)
        off = (0, round(HEAD_BOX_CENTRE_Y - y, 3)) if group == "Heads" else None
        height = round(FACE_SIZE * 2 * max(centre_y, 600 - centre_y) / 600, 3)
        box = tuple(round(v * FACE_SIZE / 6.4, 3) for v in box)
        kids = [sprite_obj(f"{single}{i}", f"Sprites/OldLady/Blackboard/{single}{i}", (FACE_CENTRE[0], y),
                           (FACE_SIZE, height), order, f"{m}.{handler}", box, off) for i in range(4)]
        for kid in kids[1:]:  # one option shows at a time; the room's restore picks the stored one
            kid["active"] = False
        objects.append({"name": group, "children": kids})
        spots.append(spot(f"{group}Spot", (2.4, y) if group == "Heads" else (0, y)))
    objects.append(exit_arrow(m, (-8.75, -4.5), flip=True))
    write_json("Scenes/OldLadyBlackboard.json",
               scene("Sprites/OldLady/Blackboard/OldLadyBlackboardBackground", objects, [], [], [], spots, m))


def wedding():
    m = "OldLadyWeddingManager"
    items = [sprite_obj("Chalk", "Sprites/OldLady/Wedding/Chalk", (4.2, -1.92), (1.0, 0.49), 9, f"{m}.PickUpChalk", (1.4, 0.9)),
             sprite_obj("Wheel1", "Sprites/OldLady/Wedding/Wheel1", (6.4, -4.1), (1.5, 1.5), 9, f"{m}.PickUpWheel1", (1.6, 1.6))]
    chars = [skeleton_obj("Father", "OldLadyWeddingFather", (-2.3, -3.5), 6, f"{m}.ClickFather", (2.4, 5.2), (0, 2.5))]
    objects = [area_obj("Blackboard", (4.6, -1.0), (2.8, 2.2), ""), exit_arrow(m, (-8.75, -4.5), flip=True)]
    spots = [spot("FatherSpot", (-2.3, 0.3)), spot("ChalkSpot", (4.2, -1.92)), spot("Wheel1Spot", (6.4, -4.1)),
             spot("BlackboardSpot", (4.6, -0.8))]
    write_json("Scenes/OldLadyWedding.json",
               scene("Sprites/OldLady/Wedding/OldLadyWeddingBackground", objects, items, [], chars, spots, m))


def post_wedding():
    m = "OldLadyPostWeddingManager"
    guests = [(1, -7.0, 1.08), (2, -4.1, 1.1), (3, 3.0, 1.0), (4, -1.0, 0.72)]
    chars = [skeleton_obj(f"Guest{n}", f"OldLadyGuest{n}", (x, -3.6), 6, f"{m}.ClickGuest{n}",
                          (2.3 * k, 5.0 * k + (1.2 if n == 1 else 0)), (0, 2.5 * k - 0.1 + (0.6 if n == 1 else 0))) for n, x, k in guests]
    items = [sprite_obj("Invitation", "Sprites/OldLady/PostWedding/Invitation", (6.1, -1.78), (1.2, 0.78), 9,
                        f"{m}.PickUpInvitation", (1.5, 1.0))]
    objects = [area_obj("Blackboard", (0.8, -2.2), (2.8, 2.2), ""), exit_arrow(m, (-8.75, -4.5), flip=True)]
    spots = [spot(f"Guest{n}Spot", (x, -3.6 + 3.6 * k)) for n, x, k in guests] + [spot("InvitationSpot", (6.1, -1.78))]
    write_json("Scenes/OldLadyPostWedding.json",
               scene("Sprites/OldLady/PostWedding/OldLadyPostWeddingBackground", objects, items, [], chars, spots, m))


def build():
    arrows()
    school_class()
    school_desk()
    school_aisle()
    blackboard()
    wedding()
    post_wedding()
