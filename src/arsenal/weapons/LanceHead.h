#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Lance;

/// The lance's hit area: hands every monster it touches to the lance.
class LanceHead final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<Lance> _weapon;
};

}  // namespace korvath
