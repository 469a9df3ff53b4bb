// AvatarDebugTokenController: a debug marker that shows where one computer level would play: one
// picture per level 0 to 5, of which only that level's is shown.
#pragma once

#include <vector>

#include "platform/scene/Ref.h"
#include "screen/Token.h"

class Image;

class AvatarDebugTokenController : public Token {
 public:
  static constexpr int LEVEL_COUNT = 6;

  std::vector<Ref<Image>> Images;

  void SelectImageFor(int levelAI);

  void Awake() override;
  void VisitReferences(ReferenceVisitor& v) override {
    Token::VisitReferences(v);
    v(Images);
  }
};
