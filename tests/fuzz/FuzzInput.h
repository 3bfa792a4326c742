#pragma once

// Takes fixed-size numbers off the front of a fuzzer's input; what is left is a text.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // Zero where the input has run out.
    template <class T>
    T take()
    {
        T value{};
        if (size_ < sizeof(T)) return value;
        std::memcpy(&value, data_, sizeof(T));
        data_ += sizeof(T);
        size_ -= sizeof(T);
        return value;
    }

    std::string_view rest() const { return {reinterpret_cast<const char*>(data_), size_}; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};
