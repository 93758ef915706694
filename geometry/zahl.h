// Double arithmetic without overflow or underflow: a value m * 2^e with a
// 53-bit significand m, as a double has, but an exponent of its own. Every
// operation rounds exactly as the same double operation would if the
// exponent range had no bounds, so the measures of a triangle with huge or
// tiny coordinates follow the same formulas as those of an ordinary one, and
// are rounded into the double range once, at the end.
#ifndef DREIECK_ZAHL_H
#define DREIECK_ZAHL_H

// m is zero, infinite, not a number, or 1 <= |m| < 2; e is 0 unless m is a
// finite non-zero value. Non-finite values and zeros behave as doubles do.
struct Zahl {
    double m;
    long e;
};

// The exact value of a double.
Zahl zahl(double x);

// The double nearest to z: infinite above the largest double, subnormal or
// zero below the smallest normal one, a tie going to even as everywhere.
double alsDouble(Zahl z);

// Each correctly rounded to 53 significant bits.
Zahl operator+(Zahl a, Zahl b);
Zahl operator-(Zahl a, Zahl b);
Zahl operator*(Zahl a, Zahl b);
Zahl operator/(Zahl a, Zahl b);
Zahl wurzel(Zahl a);

// q - p for two doubles, also where the difference exceeds the largest double.
Zahl differenz(double q, double p);

#endif
