#pragma once

// Arithmetic on the circle of the 90 numbers: after 90 comes 1 again.
namespace tools {

// (a + b) mod 90, with 0 read as 90.
constexpr int SommaCircolare(int a, int b) {
    const int s = (a + b) % 90;
    return s == 0 ? 90 : s;
}

// The shorter arc between a and b: |a − b|, folded to 90 − |a − b| above 45 (so 0..45).
constexpr int DistanzaCircolare(int a, int b) {
    const int d = a > b ? a - b : b - a;
    return d > 45 ? 90 - d : d;
}

// The number across the circle, at distance 45: 13 and 58 are diametrali.
constexpr int Diametrale(int n) {
    return n > 45 ? n - 45 : n + 45;
}

// The next and the previous number: the successor of 90 is 1, the predecessor of 1 is 90.
constexpr int Successivo(int n) {
    return SommaCircolare(n, 1);
}
constexpr int Precedente(int n) {
    return SommaCircolare(n, 89);
}

} // namespace tools
