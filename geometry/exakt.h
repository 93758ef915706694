// Exact numbers as a school writes them: a fraction times the root of a
// square-free integer, z/n * sqrt(r). Every value of a worked solution from
// decimal coordinates has this form; these are its arithmetic and the
// reduction of a root.
#ifndef DREIECK_EXAKT_H
#define DREIECK_EXAKT_H

#include <string>

#include "runden.h"

// An exact number as it is shown: zaehler/nenner * sqrt(radikand), the
// fraction in lowest terms with nenner > 0, the radikand a square-free
// integer, "1" for a rational number; integers in decimal, of any length.
// gibt is false where the number has no such form here: a root whose
// radicand could not be reduced for certain, or an integer in the form of
// more than 20 digits before its trailing zeros (3*10^300 has one), or of
// more than 700 in all. Then the page shows the decimal only.
struct Exakt {
    bool gibt;
    std::string zaehler;
    std::string nenner;
    std::string radikand;
};

// Three exact coordinates; each may lack a form of its own.
struct ExakterVektor {
    Exakt x1;
    Exakt x2;
    Exakt x3;
};

// z/n * sqrt(r) on the way to an Exakt: n > 0, r >= 1 square-free, r = 1
// where z = 0; gibt is false where a root on the way could not be reduced.
// The fraction is reduced only when it is shown: on the way its integers
// can have thousands of digits, where a greatest common divisor costs more
// than everything else.
struct Form {
    bool gibt;
    Ganzzahl z;
    Ganzzahl n;
    Ganzzahl r;
};

// No form.
Form keine();

// z/n * sqrt(r) with the sign moved to z; r is square-free.
Form gekuerzt(Ganzzahl z, Ganzzahl n, const Ganzzahl& r);

// The fraction z/n, n != 0.
Form bruch(const Ganzzahl& z, const Ganzzahl& n);

// a * b.
Form mal(const Form& a, const Form& b);

// a / b for b != 0; the root leaves the denominator. No form where b's
// form is missing or 0, except 0 / b = 0.
Form durch(const Form& a, const Form& b);

// sqrt(m) for an integer m >= 0, reduced to a * sqrt(r) with r square-free;
// no form where that cannot be made certain (a long radicand without a
// square part small enough to find).
Form wurzel(Ganzzahl m);

// The greatest common divisor g of a and b > 0, or false where b / g,
// without its twos and fives, is at least 2^67: past the 20 digits of a
// shown form before its zeros.
bool kurzerTeiler(Ganzzahl a, Ganzzahl b, Ganzzahl& g);

// The form as it is shown, reduced; no form where it has none or an
// integer in it runs past 20 digits before its trailing zeros, or past 700
// in all.
Exakt exakt(const Form& f);

// An exact number as text: "3", "-1/2", "2*sqrt(6)", "-sqrt(3)",
// "1/30*sqrt(6)"; "" where it has no form.
std::string exaktText(const Exakt& x);

// "(a, b, c)" of exaktText, or "" where a component has no form.
std::string vektorText(const ExakterVektor& v);

#endif
