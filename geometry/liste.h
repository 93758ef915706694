// A record's list of values as data: each entry a value's name and where
// it stands in the record, a member pointer of one of the record's kinds.
// One loop walks a list, so that a further value costs its name and its
// place, not code. The entries come from the same lines as the record's
// members (werte.def, punktwerte.def).
#ifndef DREIECK_LISTE_H
#define DREIECK_LISTE_H

#include <cstddef>
#include <variant>

// An exact angle in whole degrees; -1 where the angle has none.
struct Grad {
    int wert;
};

template <class Satz, class... Arten>
struct Eintrag {
    const char* name;
    std::variant<Arten Satz::*...> zeiger;
};

// A value as the list gives it: whole degrees (an int) as a Grad.
template <class T>
const T& gelistet(const T& x)
{
    return x;
}

inline Grad gelistet(int grad)
{
    return Grad{grad};
}

// f(name, value) for each entry of the list, in its order: for each kind
// of the record, one test of the entry's kind and one call of f.
template <class Satz, class... Arten, std::size_t N, class F>
void jederEintrag(const Satz& s, const Eintrag<Satz, Arten...> (&liste)[N], F& f)
{
    for (const Eintrag<Satz, Arten...>& e : liste) {
        const auto alsArt = [&](auto* zeiger) {
            if (zeiger) {
                f(e.name, gelistet(s.**zeiger));
            }
        };
        (alsArt(std::get_if<Arten Satz::*>(&e.zeiger)), ...);
    }
}

// What a value is until it is worked out; each record's kind says its own.
template <class T>
struct Vorgabe;

template <>
struct Vorgabe<bool> {
    static constexpr bool wert = false;
};

#endif
