#pragma once
// A set of integers or pointers kept in one array, probed in line. Desks hold tens of thousands
// of elements and look them and their ids up at every element read: a set of nodes would
// allocate one node for each and find it through a division and a walk over scattered memory.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace platform {

template <class T>
class FlatSet {
    static_assert(std::is_integral_v<T> || std::is_pointer_v<T>, "integers or pointers only");

public:
    std::size_t size() const { return size_ + (holdsEmpty_ ? 1 : 0); }
    bool empty() const { return size() == 0; }

    bool contains(T value) const
    {
        if (value == T{})
            return holdsEmpty_;
        if (slots_.empty())
            return false;
        for (std::size_t i = Home(value);; i = Next(i)) {
            if (slots_[i] == value)
                return true;
            if (slots_[i] == T{})
                return false;
        }
    }

    // True when the value was not there.
    bool insert(T value)
    {
        if (value == T{}) {
            const bool nuevo = !holdsEmpty_;
            holdsEmpty_ = true;
            return nuevo;
        }
        if (2 * (size_ + 1) > slots_.size())
            Grow(std::max<std::size_t>(16, 2 * slots_.size()));
        std::size_t i = Home(value);
        for (; slots_[i] != T{}; i = Next(i))
            if (slots_[i] == value)
                return false;
        slots_[i] = value;
        ++size_;
        return true;
    }

    template <class It>
    void insert(It first, It last)
    {
        for (; first != last; ++first)
            insert(*first);
    }

    // True when the value was there.
    bool erase(T value)
    {
        if (value == T{}) {
            const bool estaba = holdsEmpty_;
            holdsEmpty_ = false;
            return estaba;
        }
        if (slots_.empty())
            return false;
        std::size_t i = Home(value);
        for (; slots_[i] != value; i = Next(i))
            if (slots_[i] == T{})
                return false;
        // The values after it in its run move back into the gap when the gap lies between
        // their home and where they are, so that every value stays reachable from its home.
        for (std::size_t j = Next(i);; j = Next(j)) {
            if (slots_[j] == T{})
                break;
            const std::size_t casa = Home(slots_[j]);
            const bool entre = i <= j ? (casa <= i || casa > j) : (casa <= i && casa > j);
            if (entre) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = T{};
        --size_;
        return true;
    }

    // Keeps the memory for the next values.
    void clear()
    {
        std::fill(slots_.begin(), slots_.end(), T{});
        size_ = 0;
        holdsEmpty_ = false;
    }

    // Room for n values without growing.
    void reserve(std::size_t n)
    {
        std::size_t capacidad = 16;
        while (capacidad < 2 * n)
            capacidad *= 2;
        if (capacidad > slots_.size())
            Grow(capacidad);
    }

private:
    std::size_t Home(T value) const
    {
        std::uint64_t v;
        if constexpr (std::is_pointer_v<T>)
            v = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(value));
        else
            v = static_cast<std::uint64_t>(value);
        // Fibonacci hashing: the top bits of the product spread nearby values apart.
        return static_cast<std::size_t>((v * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

    void Grow(std::size_t capacidad)
    {
        std::vector<T> viejos(capacidad, T{});
        viejos.swap(slots_);
        shift_ = 64;
        for (std::size_t c = capacidad; c > 1; c >>= 1)
            --shift_;
        size_ = 0;
        for (T v : viejos)
            if (v != T{}) {
                std::size_t i = Home(v);
                while (slots_[i] != T{})
                    i = Next(i);
                slots_[i] = v;
                ++size_;
            }
    }

    std::vector<T> slots_;  // T{} marks a free slot; a power of two of them
    std::size_t size_ = 0;  // values in the slots
    int shift_ = 64;
    bool holdsEmpty_ = false;  // T{} itself, which has no slot
};

} // namespace platform
