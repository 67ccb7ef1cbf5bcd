"""The parts that the painted views are composed of: sky, sea, plants, ships and deck gear."""
