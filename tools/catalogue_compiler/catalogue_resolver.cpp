#include "catalogue_resolver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "model/card.h"
#include "model/fixed_fields.h"

namespace cw::tools {

namespace {

// What a block hands down to the blocks based on it.
struct Inherited {
    model::RuleValues values{};
    std::array<SourcePlace, model::RuleTable::RowCount> origins{};
    std::set<int> allowedZeros;
    std::map<std::string, PileText> pileTexts;
};

class Resolver {
public:
    Resolver(const std::vector<SourceBlock>& blocks, std::vector<std::string>& problems)
        : blocks_(blocks), problems_(problems), resolved_(blocks.size()), state_(blocks.size(), State::New) {
        for (size_t i = 0; i < blocks.size(); ++i) {
            const SourceBlock& block = blocks[i];
            if (block.kind == SourceBlock::Kind::Game)
                byCode_.emplace(block.code, i);
            const auto [it, added] = byName_.emplace(model::AsciiLowered(block.name), i);
            if (!added && !block.name.empty())
                problems_.push_back(block.place.Text() + ": the name \"" + block.name +
                                    "\" is also used at " + blocks[it->second].place.Text());
        }
    }

    std::vector<CompiledGame> Games() {
        std::vector<CompiledGame> games;
        for (size_t i = 0; i < blocks_.size(); ++i) {
            if (blocks_[i].kind == SourceBlock::Kind::Game)
                games.push_back(Compile(i));
        }
        std::stable_sort(games.begin(), games.end(),
                         [](const CompiledGame& a, const CompiledGame& b) { return a.code < b.code; });
        return games;
    }

private:
    enum class State { New, Busy, Done };

    std::optional<size_t> FindBase(const SourceBlock& block) {
        if (model::AllDigits(block.base)) {
            int code = -1;
            std::from_chars(block.base.data(), block.base.data() + block.base.size(), code);
            if (const auto it = byCode_.find(code); it != byCode_.end())
                return it->second;
        } else if (const auto it = byName_.find(model::AsciiLowered(block.base)); it != byName_.end()) {
            return it->second;
        }
        problems_.push_back(block.basePlace.Text() + ": no template or game \"" + block.base + "\"");
        return std::nullopt;
    }

    const Inherited& Resolve(size_t i) {
        if (state_[i] == State::Done)
            return resolved_[i];
        const SourceBlock& block = blocks_[i];
        if (state_[i] == State::Busy) {
            problems_.push_back(block.place.Text() + ": \"" + block.name + "\" is its own base");
            return resolved_[i];
        }
        state_[i] = State::Busy;
        Inherited result;
        if (!block.base.empty()) {
            if (const std::optional<size_t> base = FindBase(block))
                result = Resolve(*base);
        }
        for (const RowSetting& setting : block.settings) {
            result.values[static_cast<size_t>(setting.row)] = static_cast<std::int16_t>(setting.value);
            result.origins[static_cast<size_t>(setting.row)] = setting.place;
        }
        result.allowedZeros.insert(block.allowedZeros.begin(), block.allowedZeros.end());
        for (const PileText& text : block.pileTexts)
            result.pileTexts[text.key] = text;
        resolved_[i] = std::move(result);
        state_[i] = State::Done;
        return resolved_[i];
    }

    CompiledGame Compile(size_t i) {
        const SourceBlock& block = blocks_[i];
        const Inherited& inherited = Resolve(i);
        CompiledGame game;
        game.place = block.place;
        game.code = block.code;
        game.family = block.family.value_or(0);
        game.name = block.name;
        game.flags = block.flags;
        game.values = inherited.values;
        game.origins = inherited.origins;
        for (const RowSetting& setting : block.settings)
            game.ownRows.insert(setting.row);
        game.allowedZeros = inherited.allowedZeros;
        game.pileTexts = inherited.pileTexts;
        game.rulesText = block.rulesText;
        return game;
    }

    const std::vector<SourceBlock>& blocks_;
    std::vector<std::string>& problems_;
    std::vector<Inherited> resolved_;
    std::vector<State> state_;
    std::map<int, size_t> byCode_;
    std::map<std::string, size_t> byName_;
};

} // namespace

std::string CompiledGame::Label() const {
    return "game " + model::FixedWidthNumber(code, 3) + " \"" + name + "\"";
}

std::vector<CompiledGame> ResolveGames(const std::vector<SourceBlock>& blocks,
                                       std::vector<std::string>& problems) {
    return Resolver(blocks, problems).Games();
}

} // namespace cw::tools
