#!/usr/bin/env python3
"""Writes War art A's data: the hub, admission-area and cemetery rooms (backgrounds, sprites, scene
files), their skeletons and the case's inventory pictures. Run from anywhere; writes under data/."""
import chars
import items
import props
import rooms

if __name__ == '__main__':
    chars.main()
    props.main()
    items.draw_all()
    rooms.main()
