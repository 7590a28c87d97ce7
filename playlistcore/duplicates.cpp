/*
 * Applies the duplicate rules to facts gathered for each playlist entry. EntriesToDigest picks one
 * entry per file among sizes that several files share, so only those need hashing. GroupDuplicates
 * sorts entries into classes by file identity, or by size and digest. Each class with several
 * entries becomes a group, and the first entry of each class is matched by tags and length.
 * LaterCopies picks rows to remove from the groups, and StillStanding drops rows whose path
 * changed since the search.
 */
#include "duplicates.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

using Identity = std::pair<std::uint64_t, std::uint64_t>;

Identity IdentityOf(const EntryFacts& facts)
{
    return {facts.device, facts.inode};
}

// The groups in the order of their first rows; each group's rows ascending.
void Order(std::vector<DuplicateGroup>& groups)
{
    // Rows are sorted first, because the group order reads each group's front.
    for (DuplicateGroup& group : groups)
        std::sort(group.rows.begin(), group.rows.end());
    std::sort(groups.begin(), groups.end(),
              [](const DuplicateGroup& x, const DuplicateGroup& y) { return x.rows.front() < y.rows.front(); });
}

struct TagCandidate {
    int row;
    int lengthMs;
};

} // namespace

QString TagMatchKey(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded().simplified();
}

std::vector<std::size_t> EntriesToDigest(const std::vector<EntryFacts>& facts)
{
    std::map<Identity, std::size_t> firstOfFile;
    std::unordered_map<std::int64_t, int> filesOfSize;
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const EntryFacts& entry = facts[i];
        if (!entry.readable || entry.size <= 0)
            continue;
        // Only a file's first entry counts toward its size, so two paths to one file never make a
        // size look shared. Example: a and b the same file of size 5, c of size 7, gives {5:1,
        // 7:1} and nothing chosen.
        if (firstOfFile.emplace(IdentityOf(entry), i).second)
            ++filesOfSize[entry.size];
    }
    std::vector<std::size_t> chosen;
    for (const auto& [identity, index] : firstOfFile)
        if (filesOfSize[facts[index].size] > 1)
            chosen.push_back(index);
    // firstOfFile is ordered by identity, so the indexes are sorted back into entry order.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

std::vector<DuplicateGroup> GroupDuplicates(const std::vector<EntryFacts>& facts)
{
    // Each readable entry falls into a class of equal content: its file, or the files of its
    // size and digest. The digest is the file's, whichever of its entries carries it.
    std::map<Identity, std::optional<ContentDigest>> digestOfFile;
    // Any entry of a file may carry the digest, and it applies to every entry with that identity.
    for (const EntryFacts& entry : facts)
        if (entry.readable && entry.digest)
            digestOfFile[IdentityOf(entry)] = entry.digest;

    using ContentKey = std::tuple<std::int64_t, std::uint64_t, std::uint64_t>;
    std::map<ContentKey, std::size_t> classOfContent;
    std::map<Identity, std::size_t> classOfFile;
    struct Class {
        std::vector<const EntryFacts*> entries;
        bool severalFiles = false;
    };
    std::vector<Class> classes;
    for (const EntryFacts& entry : facts) {
        if (!entry.readable)
            continue;
        const Identity identity = IdentityOf(entry);
        auto file = classOfFile.find(identity);
        if (file == classOfFile.end()) {
            std::size_t index = classes.size();
            const auto digest = digestOfFile.find(identity);
            // A file with no digest, or of size zero, always gets a class of its own.
            if (entry.size > 0 && digest != digestOfFile.end() && digest->second) {
                const ContentKey key{entry.size, digest->second->a, digest->second->b};
                // If another file already holds this size and digest, this file joins that class
                // and marks it as several files, which makes its group SameContent.
                const auto [content, added] = classOfContent.emplace(key, index);
                index = content->second;
                if (!added)
                    classes[index].severalFiles = true;
            }
            if (index == classes.size())
                classes.emplace_back();
            file = classOfFile.emplace(identity, index).first;
        }
        classes[file->second].entries.push_back(&entry);
    }

    std::vector<DuplicateGroup> groups;
    // Title and artist are compared among the entries that stay once the copies above go.
    std::map<std::pair<QString, QString>, std::vector<TagCandidate>> byTags;
    for (const Class& content : classes) {
        if (content.entries.size() > 1) {
            DuplicateGroup group{content.severalFiles ? DuplicateKind::SameContent : DuplicateKind::SameFile, {}};
            for (const EntryFacts* entry : content.entries)
                group.rows.push_back(entry->row);
            groups.push_back(std::move(group));
        }
        // Only the lowest row of each class enters tag matching, so copies already grouped by
        // content are not grouped again by tags.
        const EntryFacts* first = *std::min_element(content.entries.begin(), content.entries.end(),
                                                    [](const EntryFacts* x, const EntryFacts* y) { return x->row < y->row; });
        // An unknown length, or an empty title or artist key, keeps the entry out of tag matching.
        if (first->lengthMs < 0)
            continue;
        QString title = TagMatchKey(first->title);
        QString artist = TagMatchKey(first->artist);
        if (title.isEmpty() || artist.isEmpty())
            continue;
        byTags[{std::move(artist), std::move(title)}].push_back({first->row, first->lengthMs});
    }
    for (auto& [key, candidates] : byTags) {
        if (candidates.size() < 2)
            continue;
        // Sorting by length, then row, lets one pass cut runs. Example with tolerance 1000:
        // lengths 100, 900, 1200 and 2500 give the group {100, 900}; 1200 starts anew and stands
        // alone, as does 2500.
        std::sort(candidates.begin(), candidates.end(), [](const TagCandidate& x, const TagCandidate& y) {
            return std::tie(x.lengthMs, x.row) < std::tie(y.lengthMs, y.row);
        });
        // Each group holds the lengths within the tolerance of its shortest, so any two of it are that close.
        for (std::size_t start = 0; start < candidates.size();) {
            std::size_t end = start + 1;
            while (end < candidates.size() && candidates[end].lengthMs - candidates[start].lengthMs <= kLengthToleranceMs)
                ++end;
            if (end - start > 1) {
                DuplicateGroup group{DuplicateKind::SameTags, {}};
                for (std::size_t i = start; i < end; ++i)
                    group.rows.push_back(candidates[i].row);
                groups.push_back(std::move(group));
            }
            start = end;
        }
    }
    Order(groups);
    return groups;
}

std::vector<int> LaterCopies(const std::vector<DuplicateGroup>& groups, const std::vector<bool>& chosen)
{
    std::vector<int> rows;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Groups past the end of a shorter chosen vector count as chosen, so an empty one chooses
        // all.
        if (i < chosen.size() && !chosen[i])
            continue;
        const std::vector<int>& group = groups[i].rows;
        if (group.empty())
            continue;
        // The minimum is taken rather than the front, so any row order works.
        const int first = *std::min_element(group.begin(), group.end());
        for (const int row : group)
            if (row != first)
                rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<DuplicateGroup> StillStanding(const std::vector<DuplicateGroup>& groups,
                                          const std::vector<std::string>& searched,
                                          const std::vector<std::string>& now)
{
    const auto stands = [&](int row) {
        const auto at = static_cast<std::size_t>(row);
        // A row stands only if it exists in both lists with an unchanged path, so rows moved or
        // edited since the search drop out.
        return row >= 0 && at < searched.size() && at < now.size() && searched[at] == now[at];
    };
    std::vector<DuplicateGroup> standing;
    for (const DuplicateGroup& group : groups) {
        DuplicateGroup kept{group.kind, {}};
        std::copy_if(group.rows.begin(), group.rows.end(), std::back_inserter(kept.rows), stands);
        // A group left with one row no longer holds a duplicate.
        if (kept.rows.size() > 1)
            standing.push_back(std::move(kept));
    }
    return standing;
}
