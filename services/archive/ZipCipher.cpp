/*
 * Decrypts a byte stream whose keys depend on all the plain bytes before it. The constructor stirs
 * the password in, acceptHeader consumes the header, and decrypt then continues from the resulting
 * keys. Each encrypted byte must therefore pass through exactly once and in order, though the
 * chunk sizes do not matter.
 */
#include "services/archive/ZipCipher.h"

#include <zlib.h>

namespace {

// One step of the CRC-32 register, without the pre- and post-inversion
// that zlib's crc32() adds.
std::uint32_t crcStep(std::uint32_t crc, unsigned char byte) {
    static const z_crc_t* const table = get_crc_table();
    return static_cast<std::uint32_t>(table[(crc ^ byte) & 0xffu]) ^ (crc >> 8);
}

}  // namespace

ZipCipher::ZipCipher(const std::string& password) : keys_{0x12345678u, 0x23456789u, 0x34567890u} {
    for (const char c : password) update(static_cast<unsigned char>(c));
}

void ZipCipher::update(unsigned char plain) {
    keys_[0] = crcStep(keys_[0], plain);
    // The unsigned arithmetic is meant to wrap modulo 2^32.
    keys_[1] = (keys_[1] + (keys_[0] & 0xffu)) * 134775813u + 1u;
    keys_[2] = crcStep(keys_[2], static_cast<unsigned char>(keys_[1] >> 24));
}

unsigned char ZipCipher::streamByte() const {
    const std::uint32_t t = (keys_[2] & 0xffffu) | 2u;
    return static_cast<unsigned char>(((t * (t ^ 1u)) >> 8) & 0xffu);
}

void ZipCipher::decrypt(unsigned char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        // The stream byte comes from the keys before this byte; the update then needs the
        // decrypted value, so the two steps cannot be swapped.
        data[i] = static_cast<unsigned char>(data[i] ^ streamByte());
        update(data[i]);
    }
}

bool ZipCipher::acceptHeader(unsigned char* header, unsigned char check) {
    decrypt(header, kHeaderSize);
    // One byte is a weak test: about 1 in 256 wrong passwords pass it.
    return header[kHeaderSize - 1] == check;
}
