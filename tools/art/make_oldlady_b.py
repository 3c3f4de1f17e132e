"""Writes the art and scene files of the OldLady school and wedding rooms: python3 tools/art/make_oldlady_b.py"""
import oldlady_b_scenes
import oldlady_people
import oldlady_school_art
import oldlady_school_characters
import oldlady_wedding_art

if __name__ == '__main__':
    oldlady_school_art.build()
    oldlady_wedding_art.build()
    oldlady_people.build()
    oldlady_school_characters.build()
    oldlady_b_scenes.build()
