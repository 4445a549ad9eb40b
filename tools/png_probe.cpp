// png_probe FILE X Y: prints the red, green and blue of one pixel of a PNG (origin top left), so windowed
// tests can check what a screenshot shows.
#include <cstdio>
#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_probe FILE X Y\n");
        return 2;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 3);
    if (!pixels) {
        std::fprintf(stderr, "png_probe: cannot read '%s': %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    if (x < 0 || y < 0 || x >= width || y >= height) {
        std::fprintf(stderr, "png_probe: (%d, %d) is outside the %d×%d picture\n", x, y, width, height);
        stbi_image_free(pixels);
        return 1;
    }
    const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
    std::printf("%d %d %d\n", p[0], p[1], p[2]);
    stbi_image_free(pixels);
    return 0;
}
