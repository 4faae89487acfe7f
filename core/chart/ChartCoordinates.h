#pragma once

namespace quilbo::chart {

// Chart coordinates both viewers share (natural logarithms), and the mouse read-out's
// mapping from a pointer to a tabulated point.
//
// The energy axis: x = ln(E / 1 keV), computed as 3 ln 10 + ln E with E in MeV; 1 keV
// lies at x = 0 and each decade is ln 10 wide. Curves are drawn at these positions.
double chartX(double energyMeV);

// ln 10: the width of one decade on either log axis.
extern const double kLn10;

// The position of the grid line at step x 10^decade on a log axis (decade 0 at 0): decade
// ln 10 + ln step. Steps 1 to 10 draw one decade's lines.
double decadeGridPosition(int decade, int step);

// Points placed from a number rather than drawn (the mouse read-out and the look-up
// markers) use the stored constant 6.909 instead of 3 ln 10 = 6.90776: an energy E lies
// at x = ln E + 6.909 (and, on the attenuation viewer's coefficient chart, a coefficient
// v at y = ln v + 6.909), 0.0012 units right of (above) the curves.
constexpr double kReadoutOffset = 6.909;
double readoutPosition(double v);  // ln v + 6.909

// What the read-out takes for a pointer right of the last point's position.
enum class PastLastPoint {
  NoPoint,    // no point: the read-out changes nothing
  LastPoint,  // point N
};

// The read-out's nearest point to a pointer at x (single precision, as the pointer's
// position comes), among points 1 to pointCount of `energyMeV` (entry 0 unused): the
// first i from 1 whose ln E(i) + 6.909, rounded to single precision, is greater than x;
// then i - 1 when that one is strictly nearer, so a pointer exactly halfway takes the
// point to the right, and of two points with one energy (an absorption edge) a pointer
// left of it finds the first, a pointer on or right of it the second. 0 when the
// pointer lies left of point 1, without points, or when an energy on the way has no
// logarithm; right of point N as `past` says. Nothing beyond pointCount is read.
int nearestPoint(const double* energyMeV, int pointCount, float x, PastLastPoint past);

}  // namespace quilbo::chart
