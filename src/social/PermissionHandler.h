#pragma once
// Runtime permissions for the microphone and the camera. The desktop asks none at run time: both count
// as granted and nothing is requested.

#include "platform/services/Permissions.h"

class PermissionHandler {
public:
  static constexpr const char *Microphone = "android.permission.RECORD_AUDIO";
  static constexpr const char *Camera = "android.permission.CAMERA";

  static bool HasMicrophonePermission() { return true; }
  static bool HasCameraPermission() { return true; }
  // Ask only when not granted yet; on the desktop that is never.
  static void RequestMicrophontPermission() {
    if (!HasMicrophonePermission())
      platform::services::Permissions::RequestUserPermission(Microphone, [](platform::services::PermissionAnswer) {});
  }
  static void RequestCameraPermission() {
    if (!HasCameraPermission())
      platform::services::Permissions::RequestUserPermission(Camera, [](platform::services::PermissionAnswer) {});
  }
};
