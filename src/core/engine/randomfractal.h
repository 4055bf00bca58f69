// The random fractal (function type 5): a 513 x 513 grid of heights made by recursive
// midpoint displacement with Gaussian random numbers, painted as a flat colour map or
// drawn as a 3D view behind the floating horizon.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/lcg.h"
#include "engine/plot3d.h"

namespace fylex {

struct Plotter;

inline constexpr int kGridSide = 513;    // 512 + 1 points a side
inline constexpr int kRowPoints = 2049;  // 4 x 512 + 1 points of a painted row

// The generator's state: the random numbers and the displacement scale.
struct Landscape {
    Lcg rng;
    double sigma = 0;
    // Heights, row by row (kGridSide x kGridSide), single precision.
    std::vector<float> grid;
    bool complete = false;  // all levels ran

    float& at(int row, int col) { return grid[static_cast<size_t>(row) * kGridSide + col]; }
    // A Gaussian number of mean 0 and variance 1 from four uniform samples.
    double gauss();
};

// `limit` as the roughness: above 1 it is 1, below 0 it is 0.
double roughness(double limit);

// The seed a plot uses: the figure's, or one drawn from the clock (never 0) and stored.
uint16_t randomseed(Plotter& p);

// Generates the grid from the seed; `odd` adds the further displacements of an odd Arg
// number. pump() is called between levels and returns true to stop: the grid is then
// left incomplete.
void generatelandscape(Landscape& l, uint16_t seed, double h, bool odd,
                       const std::function<bool()>& pump);

// One picture row y into the row buffer (kRowPoints values); `noise` adds the random
// displacement to its points.
void paintrow(Landscape& l, int y, bool noise, std::vector<float>& row);

// How row values become colours.
struct PaintScale {
    int argnumber = 0;
    double k = 0;    // colours per unit of height
    double m = 1;    // the magnification, 1 when not in (0, 1]
    double cut = 0;  // the cut-off, non-negative and at most C - 1
    int C = 236;     // the colour count
};
PaintScale paintscale(int argnumber, double factor, double magnify, double cutoff, int C);
// The scaled height of a row value; painted only when it is at least 1.0.
bool paintheight(const PaintScale& ps, double value, double& v);
// The palette index of a painted height in flat mode.
int flatindex(const PaintScale& ps, double v);

// The whole plot: flat mode, or the 3D mode for `plot3d` 1 (the view, frame and horizon
// prepared by the 3D plot). Returns false when the grid memory cannot be had.
struct Random3d {
    View3d view;
    Frame3d frame;
    double gridcols = 0, gridrows = 0;
    int maxcolor = 235;
};
bool randomfractal(Plotter& p, const Random3d* in3d, bool& stopped);

}  // namespace fylex
