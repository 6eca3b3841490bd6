/*
 * Holds a matrix as a plain value, with its product and builders that start from the identity and
 * overwrite only the entries that differ.
 */
#pragma once
#include <array>
#include <cmath>

namespace eng {

// Column-major 4x4 matrix, as GL takes it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // With column vectors, a * b applies b first and then a.
    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c) {
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
                r.m[c * 4 + row] = s;
            }
        }
        return r;
    }

    // Looking down -z, z = -near maps to -1 and z = -far to 1. Opposite bounds must differ, as
    // their differences are divisors.
    static Mat4 ortho(float left, float right, float bottom, float top, float near, float far) {
        Mat4 r;
        r.m[0] = 2 / (right - left);
        r.m[5] = 2 / (top - bottom);
        r.m[10] = -2 / (far - near);
        r.m[12] = -(right + left) / (right - left);
        r.m[13] = -(top + bottom) / (top - bottom);
        r.m[14] = -(far + near) / (far - near);
        return r;
    }

    static Mat4 perspective(float fovyDegrees, float aspect, float near, float far) {
        // Dividing by 360 halves the angle while turning it into radians: 90 degrees gives f = 1.
        const float f = 1.0f / std::tan(fovyDegrees * 3.14159265f / 360.0f);
        Mat4 r;
        r.m[0] = f / aspect;
        r.m[5] = f;
        r.m[10] = (far + near) / (near - far);
        r.m[11] = -1;
        r.m[14] = 2 * far * near / (near - far);
        r.m[15] = 0;
        return r;
    }

    static Mat4 translation(float x, float y, float z) {
        Mat4 r;
        r.m[12] = x;
        r.m[13] = y;
        r.m[14] = z;
        return r;
    }
};

}  // namespace eng
