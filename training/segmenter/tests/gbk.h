// Tests write their fixtures in UTF-8; the trainer works in GBK.
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>

// Throws when the conversion fails. The buffer cannot run short: a GBK character takes at most two
// bytes and comes from at least one byte of UTF-8.
inline std::string Gbk(const std::string& utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no GBK converter");
    std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    std::size_t left = in.size(), room = out.size();
    std::size_t done = iconv(cd, &src, &left, &dst, &room);
    // Closed before the result is tested, so the throw leaks no descriptor.
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) throw std::runtime_error("not convertible to GBK: " + utf8);
    out.resize(out.size() - room);
    return out;
}
