"""The face that every person shares, turned a little to the right, and its expressions."""

from .pixels import grid

# Faces are drawn in the fair tones; the others replace them letter for letter.
FAIR, TANNED, DARK = "dEe", "DdE", "1Dd"

SKULL = grid("""
    ..eeeeeeee
    .eeeeeeeeee
    eeeeeeeeeeee
    eeeeeeeeeeee
    eeeeeeeeeeee
    eEeeeeeeeeee
    eEeeeeeeeeee
    Eeeeeeeeeeee
    .Eeeeeeeeee
    ..EEeeeeeE
""", 4, 0)


def _features(text):
    return grid(text, 6, 3)


EXPRESSIONS = {
    "calm": _features("""
        .........
        ..WK..WK.
        ..WK..WK.
        .o...E..o
        ...D..D..
        ....DD...
    """),
    "happy": _features("""
        .........
        ..K....K.
        .K.K..K.K
        .o...E..o
        ...MWWM..
        ....Mr...
    """),
    "glum": _features("""
        .........
        ..dd..dd.
        ..WK..WK.
        .....E...
        .........
        ....DDD..
    """),
    "fierce": _features("""
        .KK....KK
        ..WK..KW.
        ..WK..KW.
        .....E...
        .........
        ...DDDD..
    """),
    "shout": _features("""
        .KK....KK
        ..WK..KW.
        ..WK..KW.
        .........
        ...MWWM..
        ...MrrM..
    """),
    "out": _features("""
        .K.K..K.K
        ..K....K.
        .K.K..K.K
        .........
        ....MM...
        ....Mp...
    """),
}
