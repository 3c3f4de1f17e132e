"""Writes the art and scene files of the War front rooms: python3 tools/art/make_war_b.py"""
import war_b_bridge
import war_b_camp
import war_b_infirmary
import war_b_kit
import war_b_prisoner
import war_b_radio
import war_b_rooms1
import war_b_scenes

if __name__ == '__main__':
    war_b_kit.arrows()
    war_b_camp.build()
    war_b_bridge.build()
    war_b_radio.build()
    war_b_infirmary.build()
    war_b_prisoner.build()
    war_b_rooms1.build()
    war_b_scenes.build()
