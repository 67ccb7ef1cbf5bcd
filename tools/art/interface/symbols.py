"""The signs that buttons, coins and bars carry in place of words."""

from common.palette import SAND, WHITE
from .paint import bevelled, grid, mirrored, new_mask, outlined, trimmed

# Signs cut from bone, as polygons.
SHAPES = {
    "tick": ((0, 9), (3, 6), (8, 11), (19, 0), (22, 3), (8, 17)),
    "cross": ((0, 3), (3, 0), (8, 5), (13, 0), (16, 3), (11, 8), (16, 13), (13, 16), (8, 11), (3, 16),
              (0, 13), (5, 8)),
    "onward": ((0, 6), (13, 6), (13, 0), (14, 0), (23, 9), (14, 18), (13, 18), (13, 12), (0, 12), (3, 9)),
    "play": ((0, 0), (2, 0), (22, 12), (2, 24), (0, 24)),
    "house": ((13, 0), (14, 0), (19, 5), (19, 2), (22, 2), (22, 8), (27, 13), (23, 13), (23, 24), (17, 24), (17, 15),
              (10, 15), (10, 24), (4, 24), (4, 13), (0, 13)),
    "pointer": ((0, 0), (1, 0), (6, 5), (1, 10), (0, 10)),
}

GRIDS = {
    "skull": """
        ...WWWWddc...
        .WWWWddddddc.
        .WWddddddddc.
        WWdddddddddcb
        WdKKKdddKKKcb
        WdKKKdddKKKcb
        ddKKddKddKKcb
        .dddddKdddcb.
        ..cdddddccb..
        ...dkdkdkc...
        ...cbcbcbb...""",
    "captain": """
        .........sssss.........
        .......sstttsss........
        GG....sttssssssk....GF.
        sGGG.sstsssWWsssk.GFFk.
        sssGGGsssssWWsssGFFkkk.
        .ssssGGGssssssGFFkkkk..
        ..sssssGGGGGFFFkkkkk...
        ...BkksssssskkkkkkB....
        ..BCCCCCBkkkkBBBBBA....
        .BC.WWddddddddddcb.....
        .C..WdKKKddddKKKcb.....
        ....WdKKKddddKKKcb.....
        ....ddKKddKKddKKcb.....
        .....dddddKKdddcb......
        ......cddddddccb.......
        .......dkdkGkdc........
        .......cbcbFbbb........""",
    "tavern": """
        ........DDCC..tu....
        ......DDCCCCBBtu....
        ....DDCCBCCCBCBB....
        ..DDCCCCCCBCCCCBBA..
        DDCCBCCCBCCCCBCCBBAA
        BBBBBBBBBBBBBBAAAAAA
        ..2bbbbb2bbbbbbbb2..
        ..3dddcc3dddddccc2..
        ..3dHGcc3dddHGccc2..
        ..3dGFcc3dddGFccc2..
        ..3333333333332222..
        ..3dddd1221dddccc2..
        ..3dqpd2332ddqpcc2..
        ..3dpod23G2ddpocc2..
        ..3cccc2332cccccb2..
        .vvuvvuvvvuvvuuutut.""",
    "hut": """
        ........HHGG........
        .......HHGGGF.......
        ......HHGGFGGF......
        .....HHGHGGGFGF.....
        ....HGGHGGFGGFFF....
        ...FFEFFFEFFEFEEE...
        ..HHGGHGGGGFGGFGFF..
        .HHGGHGGFGGGFGGFGFF.
        HGFGGFGGFGFGFFGFEFFE
        .E.22E222E22E222E.E.
        ...45454411144332...
        ...4qp441kkk14332...
        ...4po441kkk14332...
        ...454541kkk14332...
        ...434341kkk13222...""",
    "palm": """
        ....iih...iih.....
        ..iihhhh.ihhhhg...
        .ihhggghhhhggghg..
        ihg...ihhghg..ggg.
        hg..iihhgfhhhg..g.
        g..ihhg232gghhg...
        ..ihg.32421..ggg..
        ..hg...143....gf..
        ..g.....43.....f..
        ........532.......
        .........42.......
        .........532......
        .........432......
        ......ddc432cb....
        ...dddcccccccbbba.""",
    "book": """
        .Wddddc....cddddd.
        BWdddddcbbcddddddB
        BWdaaaddbbddCdCddB
        BWddddddbbdddCdddB
        BWdaaaadbbddCdCddB
        BWddddddbbdadddddB
        BWdaaaadbbddaadddB
        BWddddddbbddddaddB
        BWdaadddbbddaadddB
        BcccccddbbddcccccB
        BCCCCBccaaccBBBBBB
        .AAAAABBGFBBAAAAA.
        ........GF........""",
    "kraken": """
        ......RRPPPP......
        ....RRPPPPPPPO....
        ...RRPPPPPPPPOO...
        ...RPPPPPPPPPOO...
        ...PPNPPPPPPNOO...
        ...PPHNNPPNNHOO...
        RP..PHHKPPKHHO..PO
        P...PPPPPPPPOO...O
        PP.PPPPPPPPOOOO.OO
        .PPPOPPOPPOOPOOOO.
        ..OO.PP.PO.OPO.N..
        ....PPO.PO..PO....
        ..RPPO..PPO.OPOO..
        ..PO.....OO...ON..""",
    "tankard": """
        ...WWW.WWd......
        .WWWWWWWWddd....
        WWWWdWWWdddcc...
        WWdddddcdccc....
        .Wd4d44c4332.vu.
        .d54354c3332vuut
        .xvvvvuuuutt..ut
        .55435443332..ut
        .55435443332..ut
        .55435443332..ut
        .xvvvvuuuuttuutt
        .55435443332.tt.
        .44324332221....""",
    "bell": """
        ......GF......
        .....G..E.....
        .....HGFE.....
        ....HHGGFE....
        ...HWHGGFFE...
        ...HWGGGFFE...
        ...HHGGGFFE...
        ...VVUUUUTT...
        ..HHGGGGGFFE..
        .HHGGGGGGFFFE.
        HHHHHGGGGGFFFE
        .EEEE1111EEEE.
        ......GF......""",
    "fish": """
        ......qp......
        ....rrqqpp...q
        ..rrrqqqqpp.qp
        .rWKrqqqqqpppo
        rrrrqpqqqpppo.
        .WWrrqpppoopoo
        ..WWrrrqpo..on
        .....qpo.....n""",
    "swords": """
        WW..........Wx
        Wxv........Wxu
        .Wxv......Wxu.
        ..Wxv....Wxu..
        ...Wxv..Wxu...
        ....WxvWxu....
        .....WWxu.....
        .....Wxuv.....
        ..G.Wxu.xv.F..
        ..GGxu...xGF..
        ...GG....GF...
        ..32GF..GF32..
        G32........32F
        FE..........FE""",
    "bin": """
        .....vvuu.....
        xxxxxvvvvuuutt
        uuuuuuuttttsss
        .xvvvvvvuuutt.
        .xvtvvtvutuut.
        .xvtvvtvutuut.
        .xvtvvtvutuut.
        .xvtvvtvutuut.
        .xvtvvtvutuut.
        ..vvvvvuuutt..
        ..uuuutttttt..""",
    "sound": """
        .......Wd......d..
        ......Wdc.......d.
        .....Wddc...d...dc
        WWWdWdddc....d...c
        Wddcddddc.d..dc..c
        Wddcddddc.dc..c..c
        Wddcddddc.dc..c..c
        Wddcddddc.c..cc..c
        cccbcdddc....c...c
        .....cddc...c...cb
        ......cdc.......b.
        .......cb......b..""",
    "silence": """
        .......xv.........
        ......xvu.........
        .....xvvu.........
        xxxvxvvvu..DC...DC
        xvvuvvvvu..CCC.CCB
        xvvuvvvvu...CCCCB.
        xvvuvvvvu....CCB..
        xvvuvvvvu...CCCCB.
        uuutuvvvu..CCB.CCB
        .....uvvu..BB...BB
        ......uvu.........
        .......ut.........""",
    "information": """
        ..WWd...
        .WWddc..
        .Wdddc..
        ..dcc...
        ........
        ........
        WWWWdc..
        cddddc..
        ..Wddc..
        ..Wddc..
        ..Wddc..
        ..Wddc..
        ..Wddc..
        WWddddWd
        cccccccb""",
    "door": """
        ddddddddc.......
        dcccccccb.......
        dc..............
        dc.........W....
        dc.........Wd...
        dc...WWWWWWWdd..
        dc...Wddddddddd.
        dc...Wddddddddc.
        dc...ccccccddc..
        dc.........dc...
        dc.........c....
        dc..............
        ddddddddc.......
        cbbbbbbbb.......""",
}


def symbol(name):
    if name == "back":
        return _carved(mirrored(_shape_mask("onward")))
    if name in SHAPES:
        return _carved(_shape_mask(name))
    return outlined(trimmed(grid(GRIDS[name])))


def _shape_mask(name):
    mask, draw = new_mask(32, 32)
    draw.polygon(SHAPES[name], fill=255)
    return mask.crop(mask.getbbox())


def _carved(mask):
    return outlined(bevelled(mask, SAND[1], SAND[3], WHITE[0]))
