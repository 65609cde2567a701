/*
 * Atlas sprites are drawn here as a grid of up to nine slices or as a radial fan, and whole
 * textures as one rectangle. A sprite keeps its atlas and name and looks the picture up again
 * whenever a setter changes one of them. Lookups that fail in a setter wait in a shared list until
 * ReportMissing checks them again, while Load reports its own at once. Without a picture, drawing
 * does nothing.
 */
#include "widgets/ui_sprite.h"

#include <numbers>

#include "engine/draw/draw_list.h"
#include "engine/engine_local.h"
#include "engine/resources.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kSpriteType = ComponentType<UISprite>("UISprite", "sprite");
const auto kTextureType = ComponentType<UITexture>("UITexture", "texture");

const std::string kDefaultAtlas = "Atlas/UI";

/// Sprites whose name did not resolve. Atlas and name are set one after the other, so the report waits for the layout.
EngineLocal<std::vector<Ref<UISprite>>> unresolved;

/// One of the up to three stretches of a sprite along an axis: where it lies, and what it shows of the atlas.
struct Slice {
  float from, to, sourceFrom, sourceTo;

  /// The part between two limits.
  Slice Within(float low, float high) const {
    // An empty stretch has no length to divide by, and Draw skips it anyway.
    if (to <= from) return *this;
    const auto source = [this](float at) { return Lerp(sourceFrom, sourceTo, (at - from) / (to - from)); };
    return {std::max(from, low), std::min(to, high), source(low), source(high)};
  }
};

/// Rims too wide for the length are narrowed together.
std::array<Slice, 3> Slices(float from, float to, float sourceFrom, float sourceTo, Vec2 rims, float rimScale) {
  // The source may run backwards, as it does for rows, and the rims are then measured the other
  // way.
  const float total = rims.x + rims.y, direction = sourceTo > sourceFrom ? 1 : -1;
  // Rims of 20 and 20 on a length of 30 are scaled by 0.75 to 15 each, which leaves the middle
  // empty. Without rims the factor is 0, which avoids a division by zero.
  const Vec2 shown = rims * (total > 0 ? std::min(rimScale, (to - from) / total) : 0);
  // In the atlas the rims keep their full width, so a narrowed rim is squeezed and not cut off.
  const float innerFrom = sourceFrom + direction * rims.x, innerTo = sourceTo - direction * rims.y;
  return {{{from, from + shown.x, sourceFrom, innerFrom},
           {from + shown.x, to - shown.y, innerFrom, innerTo},
           {to - shown.y, to, innerTo, sourceTo}}};
}

}  // namespace

void UISprite::SetAtlas(const Atlas* atlas) {
  _atlas = atlas;
  Resolve();
}

void UISprite::SetSprite(std::string_view name) {
  _spriteName = name;
  // A sprite that is given only a name falls back to the default atlas.
  if (!_atlas) _atlas = Resources::LoadPicture(kDefaultAtlas);
  Resolve();
}

void UISprite::Resolve() {
  _sprite = _atlas ? _atlas->Find(_spriteName) : nullptr;
  // An empty name is a valid way to show nothing and is not queued.
  if (!_sprite && !_spriteName.empty()) unresolved->emplace_back(this);
}

void UISprite::ReportMissing() {
  for (const UISprite* sprite : *unresolved) {
    // Since it was queued a sprite may have gone, been resolved by a later setter or had its name
    // emptied, and none of these is reported.
    if (sprite && !sprite->_sprite && !sprite->_spriteName.empty()) {
      ReportAssetProblem(sprite->GetNode().Path() + ": unknown sprite " + sprite->_spriteName);
    }
  }
  unresolved->clear();
}

void UISprite::SetNaturalSize() {
  if (_sprite) SetSize(_sprite->size);
}

void UISprite::Draw(DrawList& list, const Affine& toView, Color tint) {
  if (!_sprite) return;
  const Rect rect = LocalRect();
  const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
  // Mirroring turns about the middle of the rectangle: from 10 to 30 with flipX, x becomes 40 - x,
  // so the sprite stays in its place.
  const Affine place = toView * Affine{{mirror.x, 0}, {0, mirror.y}, rect.Center() * (1.f - mirror)};
  // A full radial fill takes the path below and so keeps its sliced rims.
  if (fill == Fill::Radial && _fillAmount < 1) return DrawRadial(list, place, tint);

  Rect shown = rect;
  if (fill == Fill::Horizontal || fill == Fill::Vertical) {
    const int axis = fill == Fill::Vertical;
    // The hidden share is cut from one end: an amount of 0.25 on a width of 200 hides 150 and
    // leaves the left 50, or the right 50 when inverted.
    const float hidden = rect.Size()[axis] * (1 - _fillAmount);
    (invertFill ? shown.min[axis] += hidden : shown.max[axis] -= hidden);
  }

  // The border holds left, top, right and bottom in x, y, z and w, in the atlas's own pixels.
  const auto& [corner, size, border] = *_sprite;
  const auto columns = Slices(rect.min.x, rect.max.x, corner.x, corner.x + size.x, {border.x, border.z}, _borderScale);
  // Rows run upwards on the widget but downwards in the atlas, so the source starts at the
  // sprite's lower edge and the bottom rim comes first.
  const auto rows = Slices(rect.min.y, rect.max.y, corner.y + size.y, corner.y, {border.w, border.y}, _borderScale);
  for (const Slice& fullRow : rows) {
    const Slice row = fullRow.Within(shown.min.y, shown.max.y);
    // This drops rims of no width as well as rows that the fill hides entirely.
    if (row.to <= row.from) continue;
    for (const Slice& fullColumn : columns) {
      const Slice column = fullColumn.Within(shown.min.x, shown.max.x);
      if (column.to <= column.from) continue;
      // The row's source ends change places, because its `sourceTo` is the upper edge with the
      // smaller y.
      list.AddRect({_atlas, tint, additive}, place, {{column.from, row.from}, {column.to, row.to}},
                   {column.sourceFrom, row.sourceTo}, {column.sourceTo, row.sourceFrom});
    }
  }
}

void UISprite::DrawRadial(DrawList& list, const Affine& toView, Color tint) const {
  // `point` runs from -1 to 1 across the sprite.
  const auto corner = [&](Vec2 point) -> DrawList::Corner {
    // The y axis is turned for the atlas: the point (1, 1) is the top right on the widget and
    // reads the sprite's position plus its width.
    return {toView(LocalRect().Center() + point * Size() / 2.f),
            _sprite->position + Vec2(1 + point.x, 1 - point.y) * _sprite->size / 2.f};
  };
  // Zero turns point straight up. Dividing by the longer component pushes the point from the
  // circle out to the square, so that an eighth of a turn lands on the corner (1, 1).
  const auto onRim = [&](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction(std::sin(invertFill ? -angle : angle), std::cos(angle));
    return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // In eighths, so that every triangle ends on one side of the square.
  for (int eighth = 0; eighth / 8.f < _fillAmount; ++eighth) {
    // Each triangle joins the middle to two points on the rim, and the last one stops at the
    // amount: 0.3 gives two full eighths and one from 0.25 to 0.3. An amount of 0 draws none.
    const DrawList::Corner corners[] = {corner(Vec2(0)), onRim(eighth / 8.f),
                                        onRim(std::min((eighth + 1) / 8.f, _fillAmount))};
    list.AddPolygon({_atlas, tint, additive}, corners);
  }
}

void UISprite::Load(const Element& element) {
  UIWidget::Load(element);
  const std::string atlas = element.Text("atlas", kDefaultAtlas);
  _atlas = Resources::LoadPicture(atlas);
  _spriteName = element.Text("sprite");
  // The lookup bypasses Resolve, so that a failure is reported with the element and not queued as
  // well.
  _sprite = _atlas ? _atlas->Find(_spriteName) : nullptr;
  if (!_sprite && !_spriteName.empty()) element.Report("unknown sprite " + _spriteName + " in " + atlas);
  // This needs the sprite found above; if there is none, the size stays as it was.
  if (!element.Has("size")) SetNaturalSize();

  // The index serves as two bits: x is 1, y is 2 and both is 3, so the order of the names matters.
  const int flip = element.Choice("flip", {"none", "x", "y", "both"});
  flipX = (flip & 1) != 0;
  flipY = (flip & 2) != 0;
  // These names must keep the order of Fill, because the index is cast to it.
  fill = static_cast<Fill>(element.Choice("fill", {"none", "horizontal", "vertical", "radial"}));
  invertFill = element.Bool("invert");
  SetFillAmount(element.Float("amount", 1));
  additive = element.Choice("blend", {"normal", "add"}) == 1;
  _borderScale = element.Float("border-scale", 1);
}

bool UISprite::Animate(std::string_view property, float value) {
  if (property != "fill") return UIWidget::Animate(property, value);
  SetFillAmount(value);
  return true;
}

void UITexture::SetImage(Image image) {
  // Replacing the owned texture frees the one before it, so `_texture` has to be set anew right
  // after.
  _owned = std::make_unique<Texture>(std::move(image));
  _texture = _owned.get();
}

void UITexture::SetNaturalSize() {
  if (_texture) SetSize(_texture->size);
}

void UITexture::Draw(DrawList& list, const Affine& toView, Color tint) {
  if (_texture) list.AddRect({_texture, tint}, toView, LocalRect(), Vec2(0), _texture->size);
}

void UITexture::Load(const Element& element) {
  UIWidget::Load(element);
  const std::string path = element.Text("texture");
  // A texture may be left out here and be set later from code.
  if (path.empty()) return;
  _texture = Resources::LoadPicture(path);
  if (!_texture) element.Report("unknown texture " + path);
  if (!element.Has("size")) SetNaturalSize();
}

}  // namespace km
