// Writes the viewer's four textures into the working directory. Each picture is a function of
// (u, v) with a period of 1 both ways, so it tiles without a seam.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>

namespace {

using Color = std::array<double, 3>;

Color mix(const Color& a, const Color& b, double t) {
  return {std::lerp(a[0], b[0], t), std::lerp(a[1], b[1], t), std::lerp(a[2], b[2], t)};
}

/// Rises smoothly from 0 at `from` to 1 at `to`.
double ramp(double from, double to, double x) {
  const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// A fixed random number from 0 to 1 for each point of a lattice that repeats after `period`.
double random(int x, int y, int period) {
  uint32_t bits = (x % period) * 0x9E3779B1U + (y % period) * 0x7FEB352DU + period;
  for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 15)) * 0x846CA68BU;
  return bits / double{UINT32_MAX};
}

/// Soft blotches from 0 to 1, `cells` of them across the picture.
double noise(double u, double v, int cells) {
  const int x = static_cast<int>(u * cells);
  const int y = static_cast<int>(v * cells);
  const auto row = [&](int at) {
    return std::lerp(random(x, at, cells), random(x + 1, at, cells), ramp(x, x + 1, u * cells));
  };
  return std::lerp(row(y), row(y + 1), ramp(y, y + 1, v * cells));
}

/// Noise with finer and fainter noise on top.
double roughNoise(double u, double v, int cells) {
  double sum = 0;
  for (int octave = 0; octave < 5; ++octave) sum += noise(u, v, cells << octave) / (2 << octave);
  return sum;
}

Color sky(double u, double v) {
  return mix({0.33, 0.56, 0.90}, {0.98, 0.98, 1.0}, ramp(0.47, 0.78, roughNoise(u, v, 6)));
}

/// Sandstone paving.
Color ground(double u, double v) {
  constexpr int kSlabs = 4;
  const double x = u * kSlabs;
  const double y = v * kSlabs;
  const double tone = 0.25 * random(static_cast<int>(x), static_cast<int>(y), kSlabs) +
                      0.55 * roughNoise(u, v, 12) + 0.2 * noise(u, v, 256);
  const Color stone = mix({0.64, 0.60, 0.53}, {0.86, 0.82, 0.74}, tone);
  const double toJoint = std::min(std::abs(x - std::round(x)), std::abs(y - std::round(y)));
  return mix({0.58, 0.55, 0.50}, stone, ramp(0.002, 0.016, toJoint));
}

Color wood(double u, double v) {
  const double grain = std::sin(2 * std::numbers::pi * (12 * u + 2 * roughNoise(u, v, 3)));
  return mix({0.52, 0.34, 0.18}, {0.76, 0.57, 0.35}, ramp(-1, 1, grain));
}

Color checkered(double u, double v) {
  return (u < 0.5) == (v < 0.5) ? Color{0.9, 0.9, 0.9} : Color{0.2, 0.2, 0.2};
}

bool write(const char* name, int size, Color (*picture)(double u, double v)) {
  std::ofstream file(name, std::ios::binary);
  file << "P6\n" << size << ' ' << size << "\n255\n";
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      for (const double part : picture((x + 0.5) / size, (y + 0.5) / size)) {
        file.put(static_cast<char>(std::lround(part * 255)));
      }
    }
  }
  file.close();
  if (!file) std::cerr << "Can't write " << name << '\n';
  return file.good();
}

}  // namespace

int main() {
  const bool written = write("sky.ppm", 512, sky) && write("ground.ppm", 512, ground) &&
                       write("wood.ppm", 128, wood) && write("checkered.ppm", 64, checkered);
  return written ? 0 : 1;
}
