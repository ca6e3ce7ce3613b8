#pragma once

#include "platform/core/math.h"
#include "platform/render/rect.h"
#include "platform/scene/component.h"

namespace sb {
class Camera;
}

namespace game {

// Fits the scene's camera to the screen every frame: the 270 x 480 reference stays whole and
// centred, wider screens show more width, taller ones more height.
//
// Settings: {"cam":"path" (default: the camera on this object), "width":270, "height":480,
//            "pixelPerUnit":1}
class CameraController : public sb::Component {
  public:
    // What one fitting decides for a screen size.
    struct Fit {
        float orthographicSize = 0;
        sb::Rect viewport{0, 0, 1, 1};
        bool isTablet = false;
    };
    static Fit Compute(float screenWidth, float screenHeight, float width, float height,
                       float pixelPerUnit);
    // The float tolerance test used to skip an unchanged aspect.
    static bool Approximately(float a, float b);

    sb::Camera* cam = nullptr;
    float width = 270;
    float height = 480;
    float pixelPerUnit = 1;
    sb::Vec3 topLeft{};
    sb::Vec3 bottomRight{};
    bool isTablet = false;
    float beforeAspect = 0;

    void Configure(const sb::Settings& s) override;
    void Awake() override;
    void Update() override;

    void ChangeCameraScall();

  private:
    sb::Weak<sb::Camera> camRef_;
};

}  // namespace game
