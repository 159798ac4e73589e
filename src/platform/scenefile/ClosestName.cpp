#include "platform/scenefile/ClosestName.h"

#include <algorithm>
#include <cctype>

namespace wm {

namespace {
// Letters to add, drop or change to turn `a` into `b`, case ignored.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
            std::size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[b.size()];
}
} // namespace

std::string closestName(std::string_view wanted, const std::vector<std::string>& names) {
    // A third of the name may be wrong, and at least two letters of a short one.
    std::size_t allowed = std::max<std::size_t>(2, wanted.size() / 3);
    std::string best;
    std::size_t bestDistance = allowed + 1;
    for (const auto& name : names) {
        std::size_t d = editDistance(wanted, name);
        if (d < bestDistance) {
            best = name;
            bestDistance = d;
        }
    }
    return best;
}

std::string didYouMean(std::string_view wanted, const std::vector<std::string>& names) {
    std::string best = closestName(wanted, names);
    return best.empty() ? std::string() : " (did you mean '" + best + "'?)";
}

} // namespace wm
