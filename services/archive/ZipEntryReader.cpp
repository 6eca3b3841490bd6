#include "services/archive/ZipEntryReader.h"

namespace {
constexpr uLong kEncryptedFlag = 1;
constexpr uLong kDataDescriptorFlag = 8;
}  // namespace

ZipEntryReader::ZipEntryReader(unzFile zip, const unz_file_info& info) : zip_(zip), info_(info) {}

ZipEntryReader::~ZipEntryReader() { close(); }

bool ZipEntryReader::open(const std::string& password) {
    encrypted_ = (info_.flag & kEncryptedFlag) != 0;
    if (!encrypted_) {
        if (unzOpenCurrentFile(zip_) != UNZ_OK) return refuse("cannot open entry");
        open_ = true;
        return true;
    }
    if (password.empty()) return refuse("entry is encrypted and no password was given");
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(zip_, &method, &level, 1) != UNZ_OK) return refuse("cannot open entry");
    open_ = true;
    if (method != 0 && method != Z_DEFLATED) return refuse("unsupported compression method");
    stored_ = method == 0;

    unsigned char header[ZipCipher::kHeaderSize];
    if (unzReadCurrentFile(zip_, header, sizeof(header)) != static_cast<int>(sizeof(header))) {
        return refuse("encrypted entry too short");
    }
    // Entries written with a trailing data descriptor check against the
    // file time instead of the CRC, which was not known yet.
    const auto check = static_cast<unsigned char>(
        (info_.flag & kDataDescriptorFlag) ? (info_.dosDate >> 8) & 0xffu : (info_.crc >> 24) & 0xffu);
    cipher_ = std::make_unique<ZipCipher>(password);
    if (!cipher_->acceptHeader(header, check)) return refuse("wrong password");
    if (!stored_) {
        if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) return refuse("cannot start inflating");
        inflating_ = true;
    }
    crc_ = crc32(0L, Z_NULL, 0);
    return true;
}

int ZipEntryReader::read(unsigned char* buffer, unsigned size) {
    if (!open_) return fail("entry not open");
    if (!encrypted_) {
        const int n = unzReadCurrentFile(zip_, buffer, size);
        return n < 0 ? fail("read error " + std::to_string(n)) : n;
    }
    return readDecrypted(buffer, size);
}

int ZipEntryReader::readDecrypted(unsigned char* buffer, unsigned size) {
    if (stored_) {
        const int n = unzReadCurrentFile(zip_, buffer, size);
        if (n < 0) return fail("read error " + std::to_string(n));
        // The end of the input is the end of a stored entry, so the totals are checked here.
        if (n == 0) return finish();
        cipher_->decrypt(buffer, static_cast<std::size_t>(n));
        crc_ = crc32(crc_, buffer, static_cast<uInt>(n));
        produced_ += static_cast<uLong>(n);
        return n;
    }
    for (;;) {
        // The call that reaches the end of the stream first hands out its last bytes; the check of
        // the totals waits for the next call.
        if (streamEnded_) return finish();
        // Refills only once inflate has used up the previous block, since next_in points into
        // input_. After a read of 0 bytes no more input is requested.
        if (stream_.avail_in == 0 && !inputEnded_) {
            const int n = unzReadCurrentFile(zip_, input_, sizeof(input_));
            if (n < 0) return fail("read error " + std::to_string(n));
            inputEnded_ = n == 0;
            cipher_->decrypt(input_, static_cast<std::size_t>(n));
            stream_.next_in = input_;
            stream_.avail_in = static_cast<uInt>(n);
        }
        stream_.next_out = buffer;
        stream_.avail_out = size;
        // Z_BUF_ERROR only means that no progress was possible this time, so it is not treated as
        // corruption.
        const int r = inflate(&stream_, Z_NO_FLUSH);
        if (r == Z_STREAM_END) {
            streamEnded_ = true;
        } else if (r != Z_OK && r != Z_BUF_ERROR) {
            return fail("corrupt data (wrong password?)");
        }
        const unsigned got = size - stream_.avail_out;
        if (got > 0) {
            crc_ = crc32(crc_, buffer, got);
            produced_ += got;
            return static_cast<int>(got);
        }
        // With no output, no input left and no end marker, another round would change nothing;
        // without this exit, truncated data would loop forever.
        if (!streamEnded_ && inputEnded_ && stream_.avail_in == 0) return fail("data ends early");
    }
}

// The whole entry is out: it is right only when its CRC and size match.
int ZipEntryReader::finish() {
    if (crc_ != info_.crc || produced_ != info_.uncompressed_size)
        return fail("CRC mismatch (wrong password?)");
    return 0;
}

void ZipEntryReader::close() {
    // The flags record what was really started, so this works after a partly failed open and may
    // be repeated.
    if (inflating_) inflateEnd(&stream_);
    inflating_ = false;
    if (open_) unzCloseCurrentFile(zip_);
    open_ = false;
}

bool ZipEntryReader::refuse(const std::string& why) {
    error_ = why;
    return false;
}

// Returns -1 so that a reading method can record the reason and return in one statement.
int ZipEntryReader::fail(const std::string& why) {
    error_ = why;
    return -1;
}
