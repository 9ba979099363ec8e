/// The GLSL sources. Positions reach `projection` as offsets from the camera, which is at `eye`.
#pragma once

namespace ds::shaders {

/// Goes before each of the others.
constexpr const char* kPrelude = R"(#version 330 core
uniform mat4 projection;
uniform vec3 eye;

// Low enough that a shadow falls well clear of what casts it.
const vec3 kToSun = normalize(vec3(-0.66, -0.3, 1.0));
)";

/// Goes before kSolidVertex and kShadowVertex.
constexpr const char* kMeshInput = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in float capsuleHalf;
uniform mat4 pose;
uniform vec3 scale;
uniform float stretch;

vec3 worldPosition() {
  return (pose * vec4(position * scale + vec3(0, 0, capsuleHalf * stretch), 1)).xyz;
}
)";

constexpr const char* kSolidVertex = R"(
uniform vec3 color;
out vec3 litColor;

void main() {
  vec3 world = worldPosition();
  gl_Position = projection * vec4(world - eye, 1);
  gl_ClipDistance[0] = world.z;  // the ground hides what is below it

  // Sunlight wraps a little around a solid, so that its shaded faces differ too. Skylight grows
  // over the lowest metre, which parts two level faces where one is seen in front of the other.
  float facing = dot(mat3(pose) * normal, kToSun);
  float sunlight = 0.12 * facing + 0.33 * max(facing, 0.0);
  float skylight = 0.42 + 0.3 * smoothstep(0.2, 1.0, world.z);
  litColor = color * (sunlight + skylight);
}
)";

constexpr const char* kSolidFragment = R"(
in vec3 litColor;
out vec4 pixel;

void main() {
  pixel = vec4(litColor, 1);
}
)";

/// Flattens a solid onto the ground, along the sun's rays.
constexpr const char* kShadowVertex = R"(
out vec3 ray;

void main() {
  vec3 world = worldPosition();
  ray = world - kToSun * (world.z / kToSun.z) - eye;
  gl_Position = projection * vec4(ray, 1);
  gl_ClipDistance[0] = world.z;
}
)";

/// One triangle over the whole picture, behind everything else and cut off at the horizon.
constexpr const char* kBackdropVertex = R"(
uniform mat4 unprojection;
uniform float side;  // 1 keeps what is above the horizon, -1 what is below
out vec3 ray;

void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1);
  gl_Position = vec4(corner, 1, 1);
  ray = (unprojection * vec4(corner, -1, 1)).xyz;
  gl_ClipDistance[0] = ray.z * side;
}
)";

/// The colour where `ray` meets an endless level plane: the ground, or the layer of clouds.
constexpr const char* kPlaneFragment = R"(
uniform sampler2D picture;
uniform vec2 origin;       // straight above or below the camera, in tiles of the picture
uniform float height;      // between the camera and the plane, in tiles
uniform float hazeRange;   // the distance, in tiles, at which the haze is half way
uniform float thickestHaze;
uniform vec3 hazeColor;
uniform vec3 tint;
in vec3 ray;
out vec4 pixel;

void main() {
  vec2 offset = ray.xy * (height / max(abs(ray.z), 1e-6));
  float haze = thickestHaze - thickestHaze / (1.0 + length(offset) / hazeRange);
  pixel = vec4(mix(texture(picture, origin + offset).rgb * tint, hazeColor, haze), 1);
}
)";

}  // namespace ds::shaders
