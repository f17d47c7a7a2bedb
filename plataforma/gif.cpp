/*
 * Encodes a picture of 32-bit pixels (colour in the low 24 bits as 0xRRGGBB, top byte ignored) as
 * a GIF held in memory. It first tries an exact palette of the picture's own colours. Past 256
 * colours it falls back to a fixed 6×7×6 colour cube. The palette is padded to a power of two, and
 * the rows are written through giflib into a string. Any failure in giflib yields an empty string.
 */
#include "plataforma/exportar.h"

#include <gif_lib.h>

#include <unordered_map>

namespace {

int Escribir(GifFileType *gif, const GifByteType *datos, int n)
{
    // The giflib output callback: it appends to the string given as user data to EGifOpen, and
    // returns n so every byte counts as written.
    static_cast<std::string *>(gif->UserData)->append(reinterpret_cast<const char *>(datos), static_cast<std::size_t>(n));
    return n;
}

// The fixed palette of images with too many colours: 6 levels of red, 7 of green, 6 of blue.
int IndiceCubo(std::uint32_t p)
{
    const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
              b = static_cast<int>(p & 0xFF);
    // Rows of 42 (7×6) per red level and 6 per green level, matching the palette loops in
    // CodificarGif. For example, 0xFF8000 gives r 5, g (768+127)/255 = 3 and b 0, so the index is
    // 5·42+3·6 = 228; the largest index is 251.
    return ((r * 5 + 127) / 255) * 42 + ((g * 6 + 127) / 255) * 6 + (b * 5 + 127) / 255;
}

} // namespace

std::string CodificarGif(const std::uint32_t *pixeles, int ancho, int alto)
{
    const std::size_t total = static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto);
    std::vector<GifColorType> paleta;
    std::vector<GifByteType> indices(total);
    std::unordered_map<std::uint32_t, int> exactos;
    bool exacto = true;
    for (std::size_t i = 0; i < total && exacto; ++i) {
        const std::uint32_t c = pixeles[i] & 0xFFFFFF;
        // A new colour takes the next index in order of first appearance; a repeated colour gets
        // its earlier index back.
        auto [it, nuevo] = exactos.emplace(c, static_cast<int>(exactos.size()));
        // The 257th distinct colour ends the scan; indices written so far are all replaced by the
        // cube pass below.
        if (nuevo && exactos.size() > 256) exacto = false;
        indices[i] = static_cast<GifByteType>(it->second);
    }
    if (exacto) {
        paleta.resize(exactos.size());
        for (const auto &[c, n] : exactos)
            paleta[static_cast<std::size_t>(n)] = {static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                                                   static_cast<GifByteType>(c)};
    } else {
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b)
                    paleta.push_back({static_cast<GifByteType>(r * 255 / 5), static_cast<GifByteType>(g * 255 / 6),
                                      static_cast<GifByteType>(b * 255 / 5)});
        for (std::size_t i = 0; i < total; ++i) indices[i] = static_cast<GifByteType>(IndiceCubo(pixeles[i]));
    }
    // The smallest depth from 1 up whose 2^bits holds the palette. For example, 3 colours need 2
    // bits (4 entries) and the cube's 252 need 8 (256); the extra entries are black.
    int bits = 1;
    while ((1u << bits) < paleta.size()) ++bits;
    paleta.resize(1u << bits, GifColorType{0, 0, 0});

    std::string salida;
    int err = 0;
    GifFileType *gif = EGifOpen(&salida, &Escribir, &err);
    if (!gif) return {};
    ColorMapObject *mapa = GifMakeMapObject(static_cast<int>(paleta.size()), paleta.data());
    // The chain stops at the first step that fails, and that failure also stops the row loop.
    bool bien = mapa && EGifPutScreenDesc(gif, ancho, alto, bits, 0, mapa) == GIF_OK &&
                EGifPutImageDesc(gif, 0, 0, ancho, alto, false, nullptr) == GIF_OK;
    for (int y = 0; bien && y < alto; ++y)
        bien = EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho), ancho) ==
               GIF_OK;
    // The file is closed even after a failure, and a failed close also empties the result.
    if (EGifCloseFile(gif, &err) != GIF_OK) bien = false;
    if (mapa) GifFreeMapObject(mapa);
    return bien ? salida : std::string();
}
