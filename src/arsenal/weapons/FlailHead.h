#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Flail;

/// The flail's hit area: hands every monster it touches to the flail.
class FlailHead final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<Flail> _flail;
};

}  // namespace korvath
