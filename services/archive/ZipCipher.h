#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The traditional zip encryption: three keys stirred by every plain byte.
// Decryption only; an entry's data begins with a 12-byte header whose last
// byte, once decrypted, must match the entry's check byte.
class ZipCipher {
public:
    static constexpr std::size_t kHeaderSize = 12;

    explicit ZipCipher(const std::string& password);
    // Decrypts the header in place; false when it does not end in check
    // (almost always a wrong password).
    bool acceptHeader(unsigned char* header, unsigned char check);
    void decrypt(unsigned char* data, std::size_t size);

private:
    void update(unsigned char plain);
    unsigned char streamByte() const;

    std::uint32_t keys_[3];
};
