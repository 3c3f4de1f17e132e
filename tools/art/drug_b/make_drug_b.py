#!/usr/bin/env python3
"""Writes Drug art B's data: the party rooms (backgrounds, sprites, skeletons, scene files), the
recorder and remote panels and the case's inventory pictures. Run from anywhere; writes under data/."""
import items
import kitchen
import living
import panels
import party_people
import pill
import scenes

if __name__ == '__main__':
    items.build()
    pill.build()
    party_people.build()
    living.build()
    kitchen.build()
    scenes.build()
    panels.build()
