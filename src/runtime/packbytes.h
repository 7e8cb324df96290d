#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The bytes of a packed level: little-endian numbers written one after another, and read back
// with every count and index checked.
namespace runtime::packing {

// The most items of one kind a level may carry, so that a damaged count cannot ask for more
// memory than a browser tab has.
constexpr std::uint32_t largestCount = 1 << 16;

class Writer {
public:
    void bytes(const void *data, std::size_t size)
    {
        const auto *begin = static_cast<const std::uint8_t *>(data);
        m_bytes.insert(m_bytes.end(), begin, begin + size);
    }
    void u8(std::uint8_t value) { m_bytes.push_back(value); }
    void u32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.push_back(std::uint8_t(value >> shift));
    }
    void i32(std::int32_t value) { u32(std::uint32_t(value)); }

    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Reads what Writer wrote; the first fault stops it, and from then on every read gives 0.
class Reader {
public:
    Reader(const std::uint8_t *bytes, std::size_t size) : m_at(bytes), m_end(bytes + size) {}

    bool failed() const { return !m_error.empty(); }
    const std::string &error() const { return m_error; }
    bool atEnd() const { return m_at == m_end; }

    void fail(const std::string &why)
    {
        if (m_error.empty())
            m_error = why;
        m_at = m_end;
    }

    bool take(void *to, std::size_t size)
    {
        if (std::size_t(m_end - m_at) < size) {
            fail("the level data is cut short");
            return false;
        }
        std::memcpy(to, m_at, size);
        m_at += size;
        return true;
    }
    std::uint8_t u8()
    {
        std::uint8_t value = 0;
        take(&value, 1);
        return value;
    }
    std::uint32_t u32()
    {
        std::uint8_t b[4] = {};
        if (!take(b, 4))
            return 0;
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }
    std::int32_t i32() { return std::int32_t(u32()); }

    // A count of at most `most` items; a larger one fails.
    std::uint32_t count(std::uint32_t most, const char *what)
    {
        const std::uint32_t n = u32();
        if (n > most) {
            fail(std::string("too many ") + what);
            return 0;
        }
        return n;
    }
    // An index below `size`, or -1 for none when `noneAllowed`.
    int index(std::size_t size, bool noneAllowed, const char *what)
    {
        const std::int32_t i = i32();
        if ((i == -1 && noneAllowed) || (i >= 0 && std::size_t(i) < size))
            return i;
        fail(std::string("an object names no ") + what);
        return -1;
    }

private:
    const std::uint8_t *m_at;
    const std::uint8_t *m_end;
    std::string m_error;
};

} // namespace runtime::packing
