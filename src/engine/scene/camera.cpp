/*
 * Converts between world, screen and viewport units and picks the camera for each layer. All
 * conversions rest on one projection with a single scale and no rotation, and the viewport forms
 * go through the screen forms. Enabled cameras keep themselves in a list that the layer lookup
 * searches.
 */
#include "engine/scene/camera.h"

#include "engine/engine.h"
#include "engine/engine_local.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kType = ComponentType<Camera>("Camera");

EngineLocal<std::vector<Camera*>> liveCameras;

Affine Looking(Vec2 center, float unitsPerWorld, Vec2 viewSize) {
  // Puts the center in the middle of the view. At scale 100 in a 720 by 1280 view, center (1, 2)
  // gives origin (260, 440), so that point lands on (360, 640).
  return {{unitsPerWorld, 0}, {0, unitsPerWorld}, viewSize / 2.f - center * unitsPerWorld};
}

}  // namespace

Vec2 Screen::Size() { return Engine::Current().Config().screen; }

Affine Camera::Projection(Vec2 viewSize) const { return Looking(GetNode().Position(), viewSize.x / width, viewSize); }

Vec3 Camera::WorldToScreen(Vec3 point) const { return {Projection(Screen::Size())(Vec2(point)), point.z}; }

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Affine projection = Projection(Screen::Size());
  // Inverts the projection by one division, which is enough because both axes share the scale.
  return {(Vec2(point) - projection.origin) / projection.x.x, point.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const { return ScreenToWorld(point * Vec3(Screen::Size(), 1)); }

Vec3 Camera::WorldToViewport(Vec3 point) const { return WorldToScreen(point) / Vec3(Screen::Size(), 1); }

Image Camera::Render(int pixelWidth, int pixelHeight) const {
  return Engine::Current().Render({this}, {pixelWidth, pixelHeight});
}

Camera* Camera::ForLayer(int layer) {
  const auto found = std::ranges::find_if(
      *liveCameras, [layer](Camera* camera) { return !camera->offscreen && camera->Shows(layer); });
  // When several cameras list the layer, the one enabled earliest wins.
  return found == liveCameras->end() ? nullptr : *found;
}

Affine Camera::ScreenProjection(int layer) {
  const Camera* camera = ForLayer(layer);
  return camera ? camera->Projection(Screen::Size()) : Looking(Vec2(0), kUnitsPerWorld, Screen::Size());
}

void Camera::Load(const Element& element) {
  width = element.Float("width", width);
  offscreen = element.Bool("offscreen");
  for (const std::string& layer : element.Words("layers")) layers |= 1u << Node::LayerNamed(layer);
}

void Camera::OnEnable() { liveCameras->push_back(this); }

void Camera::OnDisable() { std::erase(*liveCameras, this); }

}  // namespace km
