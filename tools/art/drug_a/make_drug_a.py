#!/usr/bin/env python3
"""Writes Drug art A's data: the street, the hospital, the university rooms and the office rooms
(backgrounds, room sprites, scene files), their skeletons and the hospital's blur veils. Run from
anywhere; writes under data/."""
import figures
import office
import people
import street
import university

if __name__ == '__main__':
    people.main()
    figures.main()
    street.main()
    university.main()
    office.main()
