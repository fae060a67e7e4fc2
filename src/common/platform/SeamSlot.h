#pragma once
// The switch behind every seam: the real implementation, unless a test has put
// a double in its place.
namespace qv {

template <typename Interface, typename Real>
class SeamSlot {
public:
    static Interface& get() { return *active(); }
    // nullptr goes back to the real implementation.
    static void set(Interface* replacement) { active() = replacement ? replacement : &real(); }

private:
    static Real& real() {
        static Real instance;
        return instance;
    }
    static Interface*& active() {
        static Interface* current = &real();
        return current;
    }
};

}  // namespace qv
