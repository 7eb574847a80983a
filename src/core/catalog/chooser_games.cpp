#include "catalog/chooser_games.h"

#include <algorithm>
#include <cctype>

#include "model/catalogue.h"
#include "model/custom_games.h"
#include "model/fixed_fields.h"
#include "model/game_context.h"
#include "model/games_dat.h"
#include "model/rule_rows.h"

namespace cw::catalog {
namespace {

// A feature value the chooser has a word for, else -1.
int FeatureValue(int value, int highest) {
    return value >= 0 && value <= highest ? value : -1;
}

GameFeatures FeaturesOf(const model::RuleValues& rules) {
    namespace Row = model::Row;
    GameFeatures features;
    features.gameTime = FeatureValue(rules[Row::GameTime], 2);
    features.difficulty = FeatureValue(rules[Row::RulesDifficulty], 2);
    features.skill = FeatureValue(rules[Row::SkillLevel], 4);
    features.winChance = FeatureValue(rules[Row::WinChance], 4);
    features.testWon = rules[Row::TestGamesWon];
    features.testPlayed = rules[Row::TestGamesPlayed];
    features.decks = rules[Row::DeckSize] / 52;
    features.dealCount = rules[Row::DealCount];
    return features;
}

} // namespace

std::vector<ChooserGame> ChooserGames(const model::GameContext& context) {
    std::vector<ChooserGame> games;
    const model::TMainGame& mainGame = context.mainGame;
    for (size_t index = 0; index < mainGame.catalogue.size(); ++index) {
        const auto fields = model::ParseCatalogueLine(mainGame.catalogue[index]);
        if (!fields || fields->skipped || fields->name.empty())
            continue;
        ChooserGame game;
        game.code = fields->code;
        game.family = fields->family;
        game.name = fields->name;
        game.isNew = fields->isNew;
        game.narrowScreenOnly = fields->unplayableOnNarrowScreen;
        if (context.gamesDat && index < context.gamesDat->columns.size())
            game.features = FeaturesOf(context.gamesDat->columns[index]);
        games.push_back(std::move(game));
    }
    for (const model::CustomGame& custom :
         model::ListCustomGames(context).value_or(std::vector<model::CustomGame>{})) {
        ChooserGame game;
        game.code = custom.code;
        game.family = model::CustomGameFormat::Family;
        game.name = custom.name;
        game.custom = true;
        game.baseCode = custom.baseCode;
        if (const ChooserGame* base = FindChooserGame(games, custom.baseCode)) {
            game.features = base->features;
            game.narrowScreenOnly = base->narrowScreenOnly;
        }
        games.push_back(std::move(game));
    }
    std::stable_sort(games.begin(), games.end(), [](const ChooserGame& a, const ChooserGame& b) {
        return model::AsciiLowered(a.name) < model::AsciiLowered(b.name);
    });
    return games;
}

const ChooserGame* FindChooserGame(const std::vector<ChooserGame>& games, int code) {
    const auto found = std::find_if(games.begin(), games.end(),
                                    [code](const ChooserGame& game) { return game.code == code; });
    return found == games.end() ? nullptr : &*found;
}

} // namespace cw::catalog
