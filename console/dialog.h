// The console dialogue and the reads and number format it is built from.
// Everything works on a stream buffer or stream handed in, so that it runs
// the same on the console and on a string.
#ifndef DREIECK_DIALOG_H
#define DREIECK_DIALOG_H

#include <iosfwd>
#include <string>

struct Eckpunkt;
struct Ergebnis;

// Reads one decimal number like scanf's "%lf" in the "C" locale: skips white
// space, then takes an optional sign, digits, a point with digits and, after
// at least one digit, an exponent. The character that stops the scan stays
// pending. Stores the correctly rounded value in `ziel`, or leaves `ziel` as
// it was when no digit was taken. No hexadecimal, no inf or nan words.
void liesZahl(std::streambuf& ein, double& ziel);

// The point P as the page's input gives it: three finite numbers, each as
// liesZahl reads it, separated by white space, and nothing else but white
// space; false, and P as it was, otherwise.
bool liesPunkt(const std::string& text, Eckpunkt& P);

// Takes the next pending character, whatever it is, into `ziel`; leaves
// `ziel` as it was at the end of the input.
void liesZeichen(std::streambuf& ein, char& ziel);

// The exact value of `wert` with six decimals, a tie rounded away from zero;
// 0.000000 for either zero, -0.000000 for a negative value that rounds to
// zero, and inf, -inf, nan.
std::string festkomma(double wert);

// Hands a platform that shows more than the text (the web page draws the
// triangle) the vertices and measures behind a report, as doubles: called
// once the report is out, before the closing read waits; never for
// coinciding vertices.
using Berichtet = void (*)(Eckpunkt A, Eckpunkt B, Eckpunkt C, Ergebnis e);

// Hands it the vertices where two or more coincide, so that it can say
// which: called once the rejection is out, before the closing read waits.
using Abgewiesen = void (*)(Eckpunkt A, Eckpunkt B, Eckpunkt C);

// The whole dialogue, once: banner, nine coordinates, report or rejection,
// closing reads. Returns the exit status, always 0.
int dialog(std::streambuf& ein, std::ostream& aus, Berichtet berichtet = nullptr, Abgewiesen abgewiesen = nullptr);

#endif
