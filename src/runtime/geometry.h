#pragma once

// Points and sizes in level pixels: whole numbers for what is drawn, reals for where an object is
// while it moves.
namespace runtime {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point &) const = default;
};

struct PointF {
    double x = 0;
    double y = 0;
    bool operator==(const PointF &) const = default;
    bool isZero() const { return x == 0 && y == 0; }
};

inline PointF operator+(PointF a, PointF b)
{
    return {a.x + b.x, a.y + b.y};
}

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size &) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// A rectangle of pixels: left and top inclusive, width and height at least 0.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect &) const = default;
};

// The nearest whole number, ties to even (12.5 -> 12, 13.5 -> 14), as pictures are placed.
int roundToInt(double value);

} // namespace runtime
