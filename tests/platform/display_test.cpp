#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/Display.h"
#include "platform/PictureDecode.h"

namespace {

TEST(HeadlessDisplay, PresentCopiesTheFrameAndKeepsIt) {
    auto display = plat::HeadlessDisplay::Create(4, 3);
    ASSERT_TRUE(display);
    EXPECT_EQ(display->Screen().Pixel(0, 0), 0);
    auto frame = plat::Surface16::Create(4, 3);
    frame->SetPixel(2, 1, 0xF800);
    ASSERT_TRUE(display->Present(*frame));
    frame->SetPixel(2, 1, 0x001F);  // drawing after the present does not reach the screen
    EXPECT_EQ(display->Screen().Pixel(2, 1), 0xF800);
    EXPECT_EQ(display->PresentCount(), 1);

    auto wrong = plat::Surface16::Create(3, 3);
    EXPECT_FALSE(display->Present(*wrong));
    EXPECT_EQ(display->PresentCount(), 1);
    display->Clear();
    EXPECT_EQ(display->Screen().Pixel(2, 1), 0);
}

TEST(HeadlessDisplay, WritesTheScreenAsPng) {
    auto display = plat::HeadlessDisplay::Create(3, 2);
    auto frame = plat::Surface16::Create(3, 2);
    frame->SetPixel(0, 0, 0xFFFF);
    frame->SetPixel(1, 0, 0xF800);
    frame->SetPixel(2, 1, 0x07E0);
    display->Present(*frame);
    const auto path = std::filesystem::temp_directory_path() /
                      ("mopsel_screen_" + std::to_string(std::random_device{}()) + ".png");
    ASSERT_TRUE(display->WritePng(path.string()));
    plat::Picture picture;
    ASSERT_TRUE(plat::LoadPicture(path.string(), picture));
    std::filesystem::remove(path);
    ASSERT_EQ(picture.width, 3);
    EXPECT_EQ(picture.At(0, 0), plat::Argb(255, 255, 255));
    EXPECT_EQ(picture.At(1, 0), plat::Argb(255, 0, 0));
    EXPECT_EQ(picture.At(2, 1), plat::Argb(0, 255, 0));
    EXPECT_EQ(picture.At(0, 1), plat::Argb(0, 0, 0));
}

}  // namespace
