#pragma once
// The screen a purchase the player cannot pay for opens: an object named "Shortage" to put in a test's layout,
// whose screen, hidden until then, is "Shortage/Screen".
#include <string>

namespace korvath::testing {

inline const std::string kShortageScreen = R"(  <object name="Shortage">
    <RectTransform/>
    <NotEnoughCrownsScreen _screen="./Screen" _label="./Screen/Message" _format="NotEnough{0}"
                           _shopButton="./Screen/Shop" _backButtonHandler="./Screen"/>
    <object name="Screen" active="false">
      <RectTransform/><BackButtonHandler/>
      <object name="Message"><RectTransform/><Label/><TextLocalizator/></object>
      <object name="Shop" active="false"><RectTransform/></object>
    </object>
  </object>)";

}  // namespace korvath::testing
