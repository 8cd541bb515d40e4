#pragma once

#include <memory_resource>
#include <new>

namespace tindrel {

/// While this lives, the default memory resource gives out that many blocks and then runs out, as memory
/// does on a phone that holds too much. Only what takes its memory from that resource feels it.
class ScarceMemory : public std::pmr::memory_resource {
public:
    explicit ScarceMemory(int blocks = 0) : left_(blocks), before_(std::pmr::set_default_resource(this)) {}

    ScarceMemory(const ScarceMemory&) = delete;
    ScarceMemory& operator=(const ScarceMemory&) = delete;

    ~ScarceMemory() override { std::pmr::set_default_resource(before_); }

    /// Whether a block was asked for in vain.
    [[nodiscard]] bool ranOut() const { return ranOut_; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        if (left_ == 0) {
            ranOut_ = true;
            throw std::bad_alloc();
        }
        --left_;
        return before_->allocate(bytes, alignment);
    }

    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override
    {
        before_->deallocate(block, bytes, alignment);
    }

    [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override
    {
        return this == &other;
    }

    int left_;
    bool ranOut_ = false;
    std::pmr::memory_resource* before_;
};

} // namespace tindrel
