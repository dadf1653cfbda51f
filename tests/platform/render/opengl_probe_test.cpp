/*
 * Feeds renderer names to IsSoftwareOpenGl and compares its verdicts. The AMD row names LLVM and
 * is still a GPU, so that word alone must not decide; an empty name counts as not software.
 */
#include "platform/render/OpenGlProbe.h"

#include <gtest/gtest.h>

using platform::render::IsSoftwareOpenGl;

TEST(OpenGlProbe, TellsSoftwareRenderersFromGpus) {
  struct Case {
    const char *renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"swrast", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6800 (navi21, LLVM 15.0.7, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce RTX 3070/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IsSoftwareOpenGl(c.renderer), c.software) << c.renderer;
}
