/*
 * Downloads pictures through CoroutinesHolder from a mounted fake site and checks what the
 * callback receives. The mounted handler picks a reply by path: a real PNG, a PNG with an altered
 * header, a server error or an HTML page. Download starts a request, runs the frames that deliver
 * the answer and hands it to the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/CoroutinesHolder.h"
#include "platform/graphics/GraphicsFixture.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpSystem.h"

namespace korvath {
namespace {

constexpr const char* kSite = "http://pictures.test/";

std::string Png(int width, int height) {
  Image image(width, height);
  // Four bytes a pixel, all at 0xff, make an opaque white picture.
  for (int i = 0; i < width * height * 4; ++i) image.Data()[i] = 0xff;
  const std::vector<uint8_t> bytes = image.EncodePng();
  return std::string(bytes.begin(), bytes.end());
}

// A picture from the web: only a PNG of a bounded size becomes one, and every failure answers with none.
class DownloadImageTest : public testing::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    HttpSystem::Install();
    HttpClient::Mount(kSite, [](const HttpRequest& request) -> HttpResponse {
      const std::string path = request.url.substr(std::string(kSite).size());
      if (path == "small.png") return {200, Png(40, 20), ""};
      if (path == "huge.png") {
        // A header that names 100000 pixels a side: refused before anything is decoded.
        std::string png = Png(1, 1);
        // Bytes 16 to 19 of a PNG are the width, highest byte first: 00 01 86 a0 is 65536 + 34464
        // = 100000.
        png[16] = 0, png[17] = 1, png[18] = char(0x86), png[19] = char(0xa0);
        return {200, png, ""};
      }
      if (path == "down") return {500, "", "HTTP 500"};
      return {200, "<html>no picture</html>", ""};
    });
  }
  void TearDown() override {
    HttpClient::Unmount(kSite);
    GraphicsTest::TearDown();
  }
  // The picture that came back, after the frames that deliver the answer.
  std::optional<std::shared_ptr<RenderTexture>> Download(const std::string& path) {
    // The outer optional is empty until the callback runs; a null pointer inside it means the
    // callback ran without a picture. The lambda refers to this local, so the answer has to arrive
    // within the frames run below.
    std::optional<std::shared_ptr<RenderTexture>> answer;
    CoroutinesHolder::Instance().DownloadImageCoroutine(kSite + path,
                                                        [&](std::shared_ptr<RenderTexture> got) { answer = got; });
    EXPECT_FALSE(answer) << "never inside the call";
    Frames(3);
    return answer;
  }
};

TEST_F(DownloadImageTest, APngBecomesAPictureAndAnythingElseNone) {
  auto small = Download("small.png");
  ASSERT_TRUE(small && *small);
  EXPECT_EQ((*small)->Size(), glm::ivec2(40, 20));
  EXPECT_TRUE(errors.empty());

  struct Case {
    const char* path;
    const char* firstError;
  };
  for (const Case& failed :
       {Case{"huge.png", "refused"}, Case{"page.html", "Not a PNG"}, Case{"down", "WWW Error: "}}) {
    auto answer = Download(failed.path);
    ASSERT_TRUE(answer) << failed.path << ": the caller always hears back";
    EXPECT_EQ(*answer, nullptr) << failed.path;
    // Taking the lines also empties the list, so the next case sees only its own errors. Only the
    // first line is compared, as a failure may log more than one.
    std::vector<std::string> lines = TakeErrors();
    ASSERT_FALSE(lines.empty()) << failed.path;
    EXPECT_NE(lines.front().find(failed.firstError), std::string::npos) << lines.front();
  }
}

}  // namespace
}  // namespace korvath
