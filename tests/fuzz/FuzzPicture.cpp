// Picture decoding (PNG, JPEG, BMP, chosen by content): a picture that
// decodes has a sane size and all its pixels; one that does not leaves none.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/Picture.h"
#include "platform/PictureDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    plat::Picture out(3, 2);
    const bool ok = plat::DecodePicture(data, size, out);
    if (!ok) {
        FUZZ_CHECK(out.Empty());
        FUZZ_CHECK(out.pixels.empty());
        return 0;
    }
    FUZZ_CHECK(plat::SniffPicture(data, size) != plat::PictureFormat::Unknown);
    FUZZ_CHECK(out.width >= 1 && out.width <= plat::kMaxPictureSide);
    FUZZ_CHECK(out.height >= 1 && out.height <= plat::kMaxPictureSide);
    FUZZ_CHECK(out.pixels.size() == static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // Every row is there to read.
    uint32_t sum = 0;
    for (int y = 0; y < out.height; ++y) sum += out.Row(y)[out.width - 1];
    (void)sum;
    return 0;
}
