#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "winkel.h"

namespace {

bool bitgleich(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The square root from Boost's own bit-by-bit algorithm.
TEST(GanzeWurzel, AgreesWithTheRootBitByBit)
{
    std::mt19937_64 zufall(3);
    for (int i = 0; i < 3000; ++i) {
        Ganzzahl n = zufall() >> (i % 64);
        for (int j = i % 9; j > 0; --j) {
            n = (n << 64) + zufall();
        }
        ASSERT_EQ(ganzeWurzel(n), boost::multiprecision::sqrt(n)) << n;
        // Squares and their neighbours, where a root one too large or too
        // small shows.
        const Ganzzahl q = n * n;
        ASSERT_EQ(ganzeWurzel(q), n) << n;
        ASSERT_EQ(ganzeWurzel(Ganzzahl(q + 2 * n)), n) << n;
        if (n > 0) {
            ASSERT_EQ(ganzeWurzel(Ganzzahl(q - 1)), n - 1) << n;
        }
    }
}

// The stored table and the series are two ways to the same arctangents:
// each lies within the other's error.
TEST(ArkustangensAchtel, TableAgreesWithTheSeries)
{
    for (int j = 1; j <= 8; ++j) {
        for (const long bits : {20L, 96L, 256L}) {
            const Naeherung tabelle = arkustangensAchtel(j, bits);
            const Naeherung reihe = arkustangensAchtelReihe(j, bits);
            EXPECT_LE(abs(Ganzzahl(tabelle.wert - reihe.wert)), tabelle.fehler + reihe.fehler) << j << " " << bits;
        }
        // More bits than the table holds come from the series; cut down,
        // they agree with it.
        const Naeherung lang = arkustangensAchtel(j, 600);
        const Naeherung kurz = arkustangensAchtel(j, 256);
        EXPECT_LE(abs(Ganzzahl((lang.wert >> 344) - kurz.wert)), 2) << j;
    }
}

struct Halbwegs {
    const char* name;
    Ganzzahl kreuz2;
    Ganzzahl skalar;
    bool bogen;  // the angle in radians, else in degrees
    double soll;
};

// Angles within 1e-52 of their size from a halfway point between two
// doubles: 96 bits and 192 bits leave them open, 384 settle them. Worked
// out with 3000 bits elsewhere. Where the angle lies just above the
// halfway point, stopping early rounds it down.
// clang-format off
const Halbwegs halbwegs[] = {
        {"degrees, under 45, above", Ganzzahl("234755443018433872908417155720355885237938518314787298063866092652"), Ganzzahl("1299190866137483440996089059117139"), false, 0x1.473cb4bc742ebp+4},
        {"degrees, over 45, above", Ganzzahl("4692816326420393132671858833446532806948470088404905227090170737364"), Ganzzahl("1299259844895359154081220137125684"), false, 0x1.d85eba9218e19p+5},
        {"degrees, obtuse, above", Ganzzahl("5432402555723834710600013464152075300605998944015400514463479400991"), Ganzzahl("-1298274533635944967829573426681476"), false, 0x1.dc798459e2fe4p+6},
        {"degrees, obtuse over 135, above", Ganzzahl("1314970734646920187876278447728697725551332395421375459303970099328"), Ganzzahl("-1298903252933819314947829324283412"), false, 0x1.151f13bee21dep+7},
        {"degrees, a needle, below", Ganzzahl("11840124674754378377912534389760721987497685723022460046830763238228071241938529666072926204507383986507899999520124274"), Ganzzahl("1684996666696914987166688442938726917644434455074474671679029552568"), false, 0x1.f09b082ea2aacp-19},
        {"radians, under pi/4, below", Ganzzahl("320897128170558900492296146676809661551492606835631284032975368662"), Ganzzahl("1298113810742398948145335814989901"), true, 0x1.a559902b8b42ap-2},
        {"radians, over pi/4, below", Ganzzahl("21474531612918812637266348903492564202268902690473301168368303403827"), Ganzzahl("1299126219082100820891103908827703"), true, 0x1.4c26f9bb3b563p+0},
        {"radians, obtuse, below", Ganzzahl("35761099907185545291581880683239111484663461761046643406920926723"), Ganzzahl("-1298299239693285355422520480998834"), true, 0x1.7f9c286b7763fp+1},
        {"radians, a needle, below", Ganzzahl("17745086042373218853463222070530506735018197242885269969164536681470173192590978222737891523312071231803833734389076"), Ganzzahl("1684996666696914987166688442938726917125221630614756316323334808166"), true, 0x1.5798ee2308c3ap-29},
};
// clang-format on

TEST(Winkel, NearAHalfwayPointTriesAgainWithMoreBits)
{
    for (const Halbwegs& h : halbwegs) {
        const Winkel w = winkel(h.kreuz2, h.skalar);
        EXPECT_TRUE(bitgleich(h.bogen ? w.bogen : w.grad, h.soll))
            << h.name << ": " << std::hexfloat << w.bogen << " " << w.grad;
    }
}

// Started with few bits, the intervals are wide and the retries many; an
// error bound that is too tight shows as a wrong angle that an interval
// settled on.
TEST(Winkel, FewBitsToStartWithGiveTheSameAngles)
{
    std::mt19937_64 zufall(15);
    for (int i = 0; i < 3000; ++i) {
        Ganzzahl kreuz2 = zufall() >> (i % 61);
        Ganzzahl skalar = zufall() >> (i * 7 % 63);
        // Now and then one of them far larger: needles and near right angles.
        if (i % 5 == 0) {
            kreuz2 <<= static_cast<unsigned>(i % 300);
        } else if (i % 5 == 1) {
            skalar <<= static_cast<unsigned>(i % 300);
        }
        if (i % 2 != 0) {
            skalar = -skalar;
        }
        const Winkel genau = winkel(kreuz2, skalar);
        for (const long anfang : {8L, 13L, 40L}) {
            const Winkel grob = winkel(kreuz2, skalar, anfang);
            ASSERT_TRUE(bitgleich(grob.bogen, genau.bogen) && bitgleich(grob.grad, genau.grad))
                << kreuz2 << " " << skalar << " from " << anfang << " bits";
        }
    }
}

}  // namespace
