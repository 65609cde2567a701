#pragma once

#include <string>

#include "core/data/table_rows.h"
#include "core/game_types.h"

namespace km {

/// One card of the daily reward draw.
struct DailyPresentInfo {
  DAILY_KIND _kind = DAILY_KIND::HINT1;
  int _count = 0;
  int _rate = 0;  ///< weight in the draw
};

/// The layout of one board of the event card game.
struct EventInfo {
  EventInfo() = default;
  explicit EventInfo(const ExportEventProperty& row)
      : _id(row.id),
        _width(row.width),
        _height(row.height),
        _posX(row.base_x),
        _posY(row.base_y),
        _intervalX(row.interval_x),
        _intervalY(row.interval_y),
        _sizeX(row.size_x),
        _sizeY(row.size_y) {}

  int _id = 0;
  int _width = 0;
  int _height = 0;
  float _posX = 0;
  float _posY = 0;
  float _intervalX = 0;
  float _intervalY = 0;
  int _sizeX = 0;
  int _sizeY = 0;
};

/// The icon of a gem-pass reward.
struct GemPassSpriteInfo {
  std::string spriteName;
  int _width = 0;
  int _height = 0;
};

/// A width and a height.
struct Dimension {
  int _x = 0;
  int _y = 0;
};

}  // namespace km
