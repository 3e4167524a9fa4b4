// Checks that a screenshot shows a scene rather than a blank or flat frame: enough distinct
// colours, no colour covering most of the picture, and light and shade in every third of it.
// Usage: aisle_image_check FILE.png
#include <cstdio>
#include <map>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: aisle_image_check FILE.png\n", stderr);
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 3);
    if (pixels == nullptr) {
        std::fprintf(stderr, "%s: not a readable image\n", argv[1]);
        return 1;
    }
    std::map<int, long> colours;  // 5 bits a channel, so noise does not count as variety
    std::vector<double> bandLight(3, 0.0), bandLightSq(3, 0.0);
    std::vector<long> bandCount(3, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = pixels + 3 * (y * width + x);
            ++colours[(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)];
            const double light = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
            const int band = y * 3 / height;
            bandLight[band] += light;
            bandLightSq[band] += light * light;
            ++bandCount[band];
        }
    }
    stbi_image_free(pixels);

    long largest = 0;
    for (const auto& [colour, count] : colours) {
        largest = std::max(largest, count);
    }
    const double total = static_cast<double>(width) * height;
    int failures = 0;
    if (colours.size() < 64) {
        std::fprintf(stderr, "only %zu distinct colours\n", colours.size());
        ++failures;
    }
    if (largest > 0.6 * total) {
        std::fprintf(stderr, "one colour covers %.0f%% of the picture\n", 100.0 * largest / total);
        ++failures;
    }
    for (int band = 0; band < 3; ++band) {
        const double mean = bandLight[band] / bandCount[band];
        const double spread = bandLightSq[band] / bandCount[band] - mean * mean;
        if (spread < 25.0) {
            std::fprintf(stderr, "band %d of the picture is flat (mean %.0f)\n", band, mean);
            ++failures;
        }
    }
    std::printf("%s: %dx%d, %zu colours, largest %.0f%%\n", argv[1], width, height, colours.size(),
                100.0 * largest / total);
    return failures == 0 ? 0 : 1;
}
