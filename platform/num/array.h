// platform/num/array.h
// 1-based views over contiguous storage, so that formulas read as they are
// written: v(i) for i = 1..n, and column-major matrices a(i, j) with
// i = 1..rows, j = 1..cols. A view owns nothing; its storage outlives it.
// Indices are checked by assert: the Debug and sanitizer builds stop at the
// first index outside the bounds, the Release build pays nothing for it.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

template <class T>
class Vec1 {
public:
    Vec1() = default;
    Vec1(T* data, std::size_t n) : data_(data), n_(n) {}
    Vec1(std::vector<std::remove_const_t<T>>& v) : data_(v.data()), n_(v.size()) {}
    Vec1(const std::vector<std::remove_const_t<T>>& v) requires std::is_const_v<T>
        : data_(v.data()), n_(v.size()) {}
    Vec1(std::span<T> s) : data_(s.data()), n_(s.size()) {}
    operator Vec1<const T>() const requires(!std::is_const_v<T>) { return Vec1<const T>(data_, n_); }

    T& operator()(std::size_t i) const { assert(i >= 1 && i <= n_); return data_[i - 1]; }
    std::size_t size() const { return n_; }
    T* data() const { return data_; }
    T* begin() const { return data_; }
    T* end() const { return data_ + n_; }
    std::span<T> span() const { return {data_, n_}; }
    // Elements first .. first+count-1 (1-based) as a view.
    Vec1 sub(std::size_t first, std::size_t count) const
    {
        assert(first >= 1 && first - 1 + count <= n_);
        return Vec1(data_ + first - 1, count);
    }

private:
    T* data_ = nullptr;
    std::size_t n_ = 0;
};

template <class T>
class Mat1 {
public:
    Mat1() = default;
    Mat1(T* data, std::size_t rows, std::size_t cols) : data_(data), rows_(rows), cols_(cols) {}
    Mat1(std::vector<std::remove_const_t<T>>& v, std::size_t rows, std::size_t cols)
        : data_(v.data()), rows_(rows), cols_(cols) { assert(v.size() >= rows * cols); }
    Mat1(const std::vector<std::remove_const_t<T>>& v, std::size_t rows, std::size_t cols) requires std::is_const_v<T>
        : data_(v.data()), rows_(rows), cols_(cols) { assert(v.size() >= rows * cols); }
    operator Mat1<const T>() const requires(!std::is_const_v<T>) { return Mat1<const T>(data_, rows_, cols_); }

    T& operator()(std::size_t i, std::size_t j) const
    {
        assert(i >= 1 && i <= rows_ && j >= 1 && j <= cols_);
        return data_[(j - 1) * rows_ + (i - 1)];
    }
    std::size_t rows() const { return rows_; }
    std::size_t cols() const { return cols_; }
    std::size_t size() const { return rows_ * cols_; }
    T* data() const { return data_; }
    // Column j as a 1-based vector view.
    Vec1<T> col(std::size_t j) const { assert(j >= 1 && j <= cols_); return Vec1<T>(data_ + (j - 1) * rows_, rows_); }

private:
    T* data_ = nullptr;
    std::size_t rows_ = 0, cols_ = 0;
};

// A table of fixed size N indexed from 1, as records number their fields.
template <class T, std::size_t N>
struct Fixed1 {
    std::array<T, N> v{};
    T& operator()(std::size_t i) { assert(i >= 1 && i <= N); return v[i - 1]; }
    const T& operator()(std::size_t i) const { assert(i >= 1 && i <= N); return v[i - 1]; }
    static constexpr std::size_t size() { return N; }
    T* data() { return v.data(); }
    const T* data() const { return v.data(); }
    void fill(const T& x) { v.fill(x); }
    bool operator==(const Fixed1&) const = default;
    Vec1<T> view() { return Vec1<T>(v.data(), N); }
    Vec1<const T> view() const { return Vec1<const T>(v.data(), N); }
};

// Owning 1-based containers for records that are sized from the input.
template <class T>
class Array1 {
public:
    Array1() = default;
    explicit Array1(std::size_t n, const T& value = T{}) : v_(n, value) {}
    void assign(std::size_t n, const T& value = T{}) { v_.assign(n, value); }
    T& operator()(std::size_t i) { assert(i >= 1 && i <= v_.size()); return v_[i - 1]; }
    const T& operator()(std::size_t i) const { assert(i >= 1 && i <= v_.size()); return v_[i - 1]; }
    std::size_t size() const { return v_.size(); }
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    T* begin() { return v_.data(); }
    T* end() { return v_.data() + v_.size(); }
    const T* begin() const { return v_.data(); }
    const T* end() const { return v_.data() + v_.size(); }
    Vec1<T> view() { return Vec1<T>(v_.data(), v_.size()); }
    Vec1<const T> view() const { return Vec1<const T>(v_.data(), v_.size()); }
    // Passed straight to routines that take a view.
    operator Vec1<T>() { return view(); }
    operator Vec1<const T>() const { return view(); }
    std::vector<T>& vector() { return v_; }
    const std::vector<T>& vector() const { return v_; }
    void clear() { v_.clear(); }
    bool operator==(const Array1&) const = default;

private:
    std::vector<T> v_;
};

template <class T>
class Matrix1 {
public:
    Matrix1() = default;
    Matrix1(std::size_t rows, std::size_t cols, const T& value = T{}) : v_(rows * cols, value), rows_(rows), cols_(cols) {}
    void assign(std::size_t rows, std::size_t cols, const T& value = T{})
    {
        v_.assign(rows * cols, value);
        rows_ = rows;
        cols_ = cols;
    }
    T& operator()(std::size_t i, std::size_t j) { return view()(i, j); }
    const T& operator()(std::size_t i, std::size_t j) const
    {
        assert(i >= 1 && i <= rows_ && j >= 1 && j <= cols_);
        return v_[(j - 1) * rows_ + (i - 1)];
    }
    std::size_t rows() const { return rows_; }
    std::size_t cols() const { return cols_; }
    std::size_t size() const { return v_.size(); }
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    Mat1<T> view() { return Mat1<T>(v_.data(), rows_, cols_); }
    Mat1<const T> view() const { return Mat1<const T>(v_.data(), rows_, cols_); }
    // Passed straight to routines that take a view.
    operator Mat1<T>() { return view(); }
    operator Mat1<const T>() const { return view(); }
    // Column j as a 1-based vector view.
    Vec1<T> col(std::size_t j) { return view().col(j); }
    Vec1<const T> col(std::size_t j) const { return view().col(j); }
    void clear() { v_.clear(); rows_ = cols_ = 0; }
    bool operator==(const Matrix1&) const = default;

private:
    std::vector<T> v_;
    std::size_t rows_ = 0, cols_ = 0;
};
