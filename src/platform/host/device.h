#pragma once

#include <string>

namespace Marbeck::Platform {

enum class GraphicsApi { None, OpenGLES2, OpenGLES3 };

/// What the game may know about the machine, as `Service<Device>()`; the defaults describe a capable stand-in.
struct Device {
  std::string deviceModel = "Desktop";
  std::string deviceName = "Desktop";
  std::string deviceType = "Desktop";
  std::string deviceUniqueIdentifier = "0123456789abcdef";
  std::string processorType = "Unknown";
  int processorCount = 4;
  int systemMemoryMb = 4096;
  GraphicsApi graphicsApi = GraphicsApi::OpenGLES3;
  std::string graphicsDeviceName = "Unknown";
  std::string graphicsDeviceVendor = "Unknown";
  std::string graphicsDeviceVersion = "OpenGL ES 3.0";
  int graphicsDeviceId = 0;
  int graphicsDeviceVendorId = 0;
  int graphicsMemoryMb = 1024;
  bool internetReachable = true;
  /// How the user's language writes numbers, such as "," and "." in German.
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
};

/// Describes this computer. The graphics device's name, vendor and version are for whoever opens the window to fill.
Device ProbeDesktopDevice();

}  // namespace Marbeck::Platform
