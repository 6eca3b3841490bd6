#pragma once
#include <minizip/unzip.h>
#include <zlib.h>

#include <memory>
#include <string>

#include "services/archive/ZipCipher.h"

// Reads the current entry of an open zip archive. Plain entries go through
// the zip library; encrypted ones are read raw, decrypted here, inflated when
// compressed and checked against the entry's CRC-32 at the end, since the
// library cannot decrypt.
class ZipEntryReader {
public:
    ZipEntryReader(unzFile zip, const unz_file_info& info);
    ~ZipEntryReader();
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    // An empty password opens without one; encrypted entries then fail.
    bool open(const std::string& password);
    // Bytes read (> 0), 0 at the end, < 0 on an error (see error()).
    int read(unsigned char* buffer, unsigned size);
    void close();
    const std::string& error() const { return error_; }

private:
    bool refuse(const std::string& why);
    int fail(const std::string& why);
    int readDecrypted(unsigned char* buffer, unsigned size);
    int finish();

    unzFile zip_;
    unz_file_info info_;
    bool open_ = false;
    bool encrypted_ = false;
    bool stored_ = false;
    std::unique_ptr<ZipCipher> cipher_;
    z_stream stream_{};
    bool inflating_ = false;
    bool inputEnded_ = false;
    bool streamEnded_ = false;
    unsigned char input_[8192];
    uLong crc_ = 0;
    uLong produced_ = 0;
    std::string error_;
};
