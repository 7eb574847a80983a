#include "ui/layout_fit.h"

#include "engine/pairing.h"
#include "model/main_game.h"
#include "model/rule_rows.h"
#include "ui/card_fanning.h"
#include "ui/fan_steps.h"
#include "ui/pile_layout.h"
#include "ui/table_view.h"

namespace cw::ui {
namespace {

namespace Row = model::Row;

bool Larger(CardSize a, CardSize b) {
    return DimensionsOf(a).width > DimensionsOf(b).width;
}

struct PlacedPile {
    model::PileRef pile;
    Rect bottomCard;
};

// The pyramid pattern lays each tableau card half over the two above it on purpose.
bool OverlapMeant(const model::RuleTable& rules, model::PileRef a, model::PileRef b) {
    return rules.Get(Row::TableauLayoutPattern) == engine::PyramidPattern &&
           a.group == model::PileGroup::Tableau && b.group == model::PileGroup::Tableau;
}

// Piles drawn over each other hide cards and take each other's clicks.
void CheckOverlap(const model::RuleTable& rules, const PlacedPile& placed,
                  const std::vector<PlacedPile>& before, LayoutFitReport& report) {
    for (const PlacedPile& other : before) {
        if (placed.bottomCard.Intersects(other.bottomCard) && !OverlapMeant(rules, placed.pile, other.pile)) {
            report.problems.push_back({placed.pile, FitProblem::Overlapping, placed.bottomCard, other.pile});
            return;
        }
    }
}

void CheckPile(const TableView& view, model::PileRef pile, const Rect& table, bool withCards,
               std::vector<PlacedPile>& placed, LayoutFitReport& report) {
    PileFan fan(view, pile);
    if (!fan.OnTable()) {
        report.problems.push_back({pile, FitProblem::NotPlaced, {}});
        return;
    }
    const Rect bottomCard = fan.CardRect(0);
    if (!table.Contains(bottomCard)) {
        report.problems.push_back({pile, FitProblem::OutsideTable, bottomCard});
        return;
    }
    CheckOverlap(view.rules, {pile, bottomCard}, placed, report);
    placed.push_back({pile, bottomCard});
    for (int i = 1; withCards && i < fan.Size(); ++i) {
        const Rect card = fan.CardRect(i);
        if (card.left < table.left || card.right > table.right || card.top < table.top) {
            report.problems.push_back({pile, FitProblem::OutsideTable, card});
            return;
        }
    }
}

} // namespace

std::string LayoutFitReport::Describe() const {
    std::string text;
    for (const PileFitProblem& p : problems) {
        text += model::PileName(p.pile);
        if (p.problem == FitProblem::NotPlaced) {
            text += " has no place on the table\n";
        } else if (p.problem == FitProblem::Overlapping) {
            text += " lies over " + model::PileName(p.other) + "\n";
        } else {
            text += " lies outside the table: card at (" + std::to_string(p.rect.left) + ", " +
                    std::to_string(p.rect.top) + ")-(" + std::to_string(p.rect.right) + ", " +
                    std::to_string(p.rect.bottom) + ")\n";
        }
    }
    return text;
}

std::vector<model::PileRef> PilesInUse(const model::RuleTable& rules) {
    std::vector<model::PileRef> piles;
    if (rules.Get(Row::StockDealCount) > 0 || rules.Get(Row::StockDealsOnClick) == 1)
        piles.push_back(model::Stock());
    if (rules.Get(Row::WasteDealCount) > 0 || rules.Get(Row::StockClickMode) == 1)
        piles.push_back(model::Waste());
    if (rules.Get(Row::SecondWasteCount) > 0)
        piles.push_back(model::SecondWaste());
    const model::TableShape shape = rules.Shape();
    for (int i = 0; i < shape.foundations; ++i)
        piles.push_back(model::Foundation(i));
    for (int i = 0; i < shape.tableau; ++i)
        piles.push_back(model::Tableau(i));
    for (int i = 0; i < shape.reserves; ++i)
        piles.push_back(model::Reserve(i));
    return piles;
}

LayoutFitReport CheckLayoutFits(const model::RuleTable& rules, CardSize size, const TableGeometry& geometry,
                                const model::Table* dealt) {
    TableGeometry unscrolled = geometry;
    unscrolled.scrollPosition = 0;
    model::TMainGame game;
    LayOutTable(game, rules, DimensionsOf(size), unscrolled);
    ComputeFanSteps(rules, size).Write(game);

    const model::Table empty;
    const TableView view{rules, game, dealt ? *dealt : empty, DimensionsOf(size), false};
    LayoutFitReport report;
    std::vector<PlacedPile> placed;
    for (model::PileRef pile : PilesInUse(rules))
        CheckPile(view, pile, unscrolled.TableArea(), dealt != nullptr, placed, report);
    return report;
}

std::optional<CardSize> LargestFittingCardSize(const model::RuleTable& rules, const TableGeometry& geometry,
                                               const model::Table* dealt, CardSize atMost) {
    for (CardSize size : PlayableCardSizes())
        if (!Larger(size, atMost) && CheckLayoutFits(rules, size, geometry, dealt).Fits())
            return size;
    return std::nullopt;
}

CardSizeFit FitCardSizeToTable(const CardSizeFitInput& input, const model::RuleTable& rules,
                               const TableGeometry& geometry, const model::Table& dealt) {
    CardSizeFit fit = FitCardSize(input);
    const CardSize chosen = fit.forced              ? *fit.forced
                            : fit.restoreRemembered ? *input.remembered
                                                    : input.current;
    if (CheckLayoutFits(rules, chosen, geometry, &dealt).Fits())
        return fit;
    const CardSize fitting =
        LargestFittingCardSize(rules, geometry, &dealt, chosen).value_or(PlayableCardSizes().back());
    if (!Larger(chosen, fitting))
        return fit; // nothing smaller helps
    if (fit.restoreRemembered)
        fit.restoreRemembered = false;
    else if (!input.remembered)
        fit.rememberCurrent = true;
    fit.needsSmaller = true;
    fit.forced = fitting;
    fit.forcedFaceSet = FaceSetOf(fitting);
    if (!fit.fitted) {
        const CardSize own = input.remembered.value_or(input.current);
        if (own == CardSize::S || own == CardSize::X) {
            fit.fitted = true;
            fit.message = own == CardSize::S ? CardSizeMessage::Large : CardSizeMessage::ExtraLarge;
        }
    }
    return fit;
}

CardSize FitCardSizeToWindow(const CardSizeFitInput& input, const model::RuleTable& rules,
                             const TableGeometry& screen, const TableGeometry& window, int scrollBarWidth,
                             const model::Table& dealt) {
    CardSizeFitInput own = input;
    own.remembered.reset();
    own.fitted = true; // a window's fitting gives no advice
    const CardSize byScreen = FitCardSizeToTable(own, rules, screen, dealt).forced.value_or(input.current);
    TableGeometry besideBar = window;
    besideBar.tableWidth -= scrollBarWidth;
    if (auto size = LargestFittingCardSize(rules, besideBar, &dealt, byScreen))
        return *size;
    return LargestFittingCardSize(rules, window, &dealt, byScreen).value_or(PlayableCardSizes().back());
}

} // namespace cw::ui
