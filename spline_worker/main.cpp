// Quilbo6_sub3: reads B2F.dat and the coefficient data file it names, and writes F2B.dat.
#include <iostream>

#include "spline/SplineWorker.h"

int main() { return quilbo::spline::SplineWorker::run(std::cout, std::cerr); }
