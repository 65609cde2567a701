#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"

namespace km {

constexpr float kFrame = 0.02f;

/// A headless engine on an assets folder that the test fills.
class EngineTest : public testing::Test {
 protected:
  void Write(const std::string& file, std::string_view bytes) { ASSERT_TRUE(WriteFile(_assets.Path() / file, bytes)); }

  Node* Make(std::string_view xml) {
    const std::string path = "Prefab/" + std::to_string(++_made);
    Write(path + ".xml", xml);
    return Node::Instantiate(*Resources::LoadTemplate(path));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) _engine.Step(kFrame);
  }

  /// The errors logged so far. Any that a test leaves here fail it.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  void TearDown() override { EXPECT_THAT(_errors, testing::IsEmpty()); }

  TemporaryFolder _assets;
  std::vector<std::string> _errors;
  Log::Subscription _log{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) _errors.emplace_back(line);
  }};
  Engine _engine{{.assets = _assets.Path(), .headless = true}};
  int _made = 0;
};

}  // namespace km
