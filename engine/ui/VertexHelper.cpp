/*
 * Builds the vertex and index lists of a UI mesh. AddRect goes through AddVert and AddTriangle, so
 * its triangles pass the same index check as hand-made ones.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/core/Log.h"

namespace engine {

int VertexHelper::AddVert(glm::vec2 position, glm::vec4 color, glm::vec2 uv) {
    vertices.push_back({position, color, uv});
    return VertexCount() - 1;
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    int n = VertexCount();
    // Checked before anything is inserted, so the index list stays a multiple of three.
    for (int i : {a, b, c})
        if (i < 0 || i >= n) {
            Log::Error("UI mesh triangle ({}, {}, {}) dropped: there are {} vertices", a, b, c, n);
            return;
        }
    indices.insert(indices.end(), {a, b, c});
}

void VertexHelper::AddRect(const Rect& rect, glm::vec4 color, const Rect& uv) {
    glm::vec2 lo = rect.min, hi = rect.Max();
    glm::vec2 uvLo = uv.min, uvHi = uv.Max();
    int first = AddVert(lo, color, uvLo);
    AddVert({hi.x, lo.y}, color, {uvHi.x, uvLo.y});
    AddVert(hi, color, uvHi);
    AddVert({lo.x, hi.y}, color, {uvLo.x, uvHi.y});
    // With four vertices already present, the triangles are (4, 5, 6) and (4, 6, 7), sharing the
    // lower-left to upper-right diagonal.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

}  // namespace engine
