#pragma once

#include <cstdint>

#include "engine/draw/image.h"
#include "engine/scene/component.h"

namespace km {

/// The game's picture, whatever the size of the window. Screen units are interface units counted from the lower left.
class Screen {
 public:
  static Vec2 Size();
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
};

/// A straight-on view of the world, centred on its node. Each layer is shown through the camera that lists it; a layer
/// that none lists is seen from the origin at the interface's scale.
class Camera : public Component {
 public:
  /// World units across the screen.
  float width = 720 / kUnitsPerWorld;
  /// One bit for each layer number.
  std::uint32_t layers = 0;
  /// Used by `Render` only, not for the screen.
  bool offscreen = false;

  /// The viewport runs from 0 to 1 across the screen. z passes through all four.
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;

  /// Draws this camera's layers into a picture of that many pixels.
  Image Render(int pixelWidth, int pixelHeight) const;

  bool Shows(int layer) const { return layers >> layer & 1; }
  /// World units to the units of a view of that size.
  Affine Projection(Vec2 viewSize) const;

  /// The camera that shows a layer on screen, or null.
  static Camera* ForLayer(int layer);
  /// World units to screen units for a layer.
  static Affine ScreenProjection(int layer);

  void Load(const Element& element) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace km
