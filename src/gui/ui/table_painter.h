#pragma once

#include <QPainter>
#include <vector>

#include "model/game_context.h"
#include "model/pile_ref.h"
#include "ui/card_fanning.h"
#include "ui/geometry.h"
#include "ui/table_view.h"

namespace cw::gui {

class CardImages;

// Piles in drawing order: the stock group and the foundations lie under the reserves and the
// tableau.
const std::vector<model::PileRef>& PilesInDrawingOrder();

// How deep the 3-D edge of a squared pile of this many cards is drawn.
int PileDepth(int cardCount, model::PileGroup group);
// Whether a pile is drawn with a 3-D edge: the stock group, and foundations that are not spread.
bool HasDepth(const model::RuleTable& rules, model::PileRef pile);

// The mark over the top card of a complete foundation: a brush style (0 none) and its colour.
struct FoundationHighlight {
    int style = 0;
    QColor colour;
};
// The highlight the settings choose: style 0-5 and a colour index (other values are colours).
FoundationHighlight FoundationHighlightOf(int style, long long colourIndex);
// Whether a foundation holds all the cards it can take.
bool FoundationComplete(const model::GameContext& game, int slot);

// Draws piles onto a picture of the table. Positions come from the card fanning in window
// coordinates; the painter is expected to map them to the picture (scroll offset added).
class TablePainter {
public:
    TablePainter(QPainter& painter, CardImages& images, const model::GameContext& game,
                 const ui::TableView& view);

    // Every card of the pile as the table shows it, or its empty mark; nothing for a pile that is
    // not on the table.
    void DrawPile(model::PileRef pile);
    void DrawCard(model::CardCode code, bool faceDown, const ui::Rect& rect);
    // Face-down cards shown face up under a hatching (the hidden-card display).
    void SetRevealHidden(bool on) { revealHidden_ = on; }
    void SetFoundationHighlight(const FoundationHighlight& highlight) { highlight_ = highlight; }
    // The lowest y (window coordinates) drawn so far.
    int DrawnBottom() const { return drawnBottom_; }

    // Everything DrawPile draws for the pile, in window coordinates.
    static ui::Rect DrawExtent(const model::GameContext& game, const ui::TableView& view,
                               model::PileRef pile);

private:
    void DrawSquaredTop(model::PileRef pile, const std::vector<ui::PlacedCard>& cards);
    void DrawDepth(const ui::Rect& top, int depth);
    void DrawMark(model::PileRef pile, const ui::Rect& rect);
    bool ShowsBack(model::PileRef pile, const ui::PlacedCard& card) const;
    void NoteBottom(const ui::Rect& rect);
    void DrawHighlight(const ui::Rect& rect);
    void DrawSelectionMark(const ui::Rect& rect);

    QPainter& painter_;
    CardImages& images_;
    const model::GameContext& game_;
    const ui::TableView& view_;
    bool revealHidden_ = false;
    FoundationHighlight highlight_;
    int drawnBottom_ = 0;
};

} // namespace cw::gui
