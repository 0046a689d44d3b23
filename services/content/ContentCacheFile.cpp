/*
 * Converts a list of assets to one byte string and back. Writer appends fields to a buffer, and
 * Reader walks a view of the bytes, checking what is left before each take and keeping the first
 * failure's message. Write and ReadAsset must name the fields in the same order, since the format
 * carries no field tags. A change to that order or to a field's width makes existing files
 * unreadable under the same kVersion.
 */
#include "services/content/ContentCacheFile.h"

namespace orvane {

namespace {

class Writer {
public:
    void U8(uint8_t value) { out_.push_back(static_cast<char>(value)); }
    // Lowest byte first, whatever the machine's own byte order: kMagic 0x4356524f goes out as 4F
    // 52 56 43, the letters "ORVC".
    void U32(uint32_t value) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(value >> (8 * i)));
    }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void I64(int64_t value) {
        const auto bits = static_cast<uint64_t>(value);
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void Text(const std::string& text) {
        U32(static_cast<uint32_t>(text.size()));
        out_ += text;
    }
    // Moves the buffer out, so the writer is finished after this call.
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Holds a view, not a copy, so the bytes must outlive the reader. Its read methods return false on
// failure, which lets callers chain them with && and stop at the first bad field.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    size_t Left() const { return bytes_.size() - at_; }
    bool U8(uint8_t& value) {
        if (Left() < 1) return Fail("cut short");
        value = static_cast<uint8_t>(bytes_[at_++]);
        return true;
    }
    bool U32(uint32_t& value) {
        if (Left() < 4) return Fail("cut short");
        value = 0;
        // The inner cast to uint8_t matters where char is signed: a byte of 0x80 would otherwise
        // widen to 0xFFFFFF80 and overwrite the higher bytes.
        for (int i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
        at_ += 4;
        return true;
    }
    bool I32(int32_t& value) {
        uint32_t bits = 0;
        if (!U32(bits)) return false;
        value = static_cast<int32_t>(bits);
        return true;
    }
    bool I64(int64_t& value) {
        if (Left() < 8) return Fail("cut short");
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
        at_ += 8;
        value = static_cast<int64_t>(bits);
        return true;
    }
    bool Text(std::string& text) {
        uint32_t length = 0;
        if (!U32(length)) return false;
        // Comparing with what is left, rather than adding the length to at_, cannot overflow, and
        // it comes before the string is allocated.
        if (length > Left()) return Fail("a length of " + std::to_string(length) + " runs past the end");
        text.assign(bytes_.substr(at_, length));
        at_ += length;
        return true;
    }
    bool Fail(std::string message) {
        // Only the first message is kept, with the position reached at that moment.
        if (message_.empty()) message_ = std::move(message) + " at byte " + std::to_string(at_);
        return false;
    }
    const std::string& message() const { return message_; }

private:
    std::string_view bytes_;
    size_t at_ = 0;
    std::string message_;
};

// Fewest bytes one asset takes: four lengths, the type, the bytes flag, three 64-bit and one 32-bit number.
constexpr size_t kSmallestAsset = 4 * 4 + 4 + 1 + 3 * 8 + 4;

bool ReadAsset(Reader& in, ContentAsset& asset) {
    int32_t type = 0;
    uint8_t hasBytes = 0;
    if (!in.Text(asset.Id) || !in.I32(type) || !in.Text(asset.FilePath) || !in.U8(hasBytes)) return false;
    // The range is checked on the integer before the cast, so no value without an enumerator gets
    // into Type. This relies on Video being the highest enumerator and on there being no gaps.
    if (type < 0 || type > static_cast<int32_t>(ContentType::Video))
        return in.Fail("an unknown content type");
    if (hasBytes > 1) return in.Fail("a bad bytes flag");
    asset.Type = static_cast<ContentType>(type);
    // The flag tells an asset without a file from one whose file is empty: 0 is followed directly
    // by the timestamps, 1 by a length that may be 0.
    if (hasBytes) {
        std::string bytes;
        if (!in.Text(bytes)) return false;
        asset.Bytes = std::move(bytes);
    }
    return in.I64(asset.FileTimestamp) && in.I64(asset.MetaTimestamp) && in.Text(asset.TargetUrl) &&
           in.I32(asset.ShowLimit) && in.I64(asset.ValidTo);
}

}  // namespace

std::string ContentCacheFile::Write(const std::vector<ContentAsset>& assets) {
    Writer out;
    out.U32(kMagic);
    out.U32(kVersion);
    out.U32(static_cast<uint32_t>(assets.size()));
    for (const ContentAsset& asset : assets) {
        out.Text(asset.Id);
        out.I32(static_cast<int32_t>(asset.Type));
        out.Text(asset.FilePath);
        out.U8(asset.Bytes ? 1 : 0);
        if (asset.Bytes) out.Text(*asset.Bytes);
        out.I64(asset.FileTimestamp);
        out.I64(asset.MetaTimestamp);
        out.Text(asset.TargetUrl);
        out.I32(asset.ShowLimit);
        out.I64(asset.ValidTo);
    }
    return out.Take();
}

ContentCacheFile::Outcome ContentCacheFile::Read(std::string_view bytes) {
    Outcome outcome;
    Reader in(bytes);
    uint32_t magic = 0, version = 0, count = 0;
    // A file shorter than four bytes counts as foreign too, and a foreign outcome carries no
    // message.
    if (!in.U32(magic) || magic != kMagic) {
        outcome.status = Status::Foreign;
        return outcome;
    }
    if (!in.U32(version) || version != kVersion) {
        // The reader has a message only if the version itself was cut short; otherwise the number
        // was read but is not the supported one.
        outcome.message = in.message().empty() ? "format version " + std::to_string(version) + " is not known"
                                               : in.message();
        return outcome;
    }
    if (!in.U32(count)) {
        outcome.message = in.message();
        return outcome;
    }
    if (count > in.Left() / kSmallestAsset) {
        outcome.message = "an asset count of " + std::to_string(count) + " cannot fit in the file";
        return outcome;
    }
    std::vector<ContentAsset> assets(count);
    for (ContentAsset& asset : assets) {
        if (!ReadAsset(in, asset)) {
            outcome.message = in.message();
            return outcome;
        }
    }
    // Leftover bytes mean the count and the content disagree, so the whole file is refused.
    if (in.Left() != 0) {
        outcome.message = std::to_string(in.Left()) + " bytes follow the last asset";
        return outcome;
    }
    // The status starts as Damaged and changes only here, so each early return reports damage
    // unless it set Foreign, and no partial list is handed out.
    outcome.status = Status::Read;
    outcome.assets = std::move(assets);
    return outcome;
}

}  // namespace orvane
