#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "catalog/rules_wizard.h"
#include "model/wizard_pages.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace cw::model {
struct GameContext;
}

namespace cw::gui {

class QtHost;

// The rules wizard: six pages that change a few rules of the game in play and store the result
// as a new game kind of the player's own. Finish writes it; NewGame() then says what was made.
class TfrmWizardRules final : public QDialog {
    Q_OBJECT
public:
    enum Page { StartPage, FoundationsPage, TableauPage, StockPage, RedealPage, FinishPage, PageCount };

    TfrmWizardRules(QtHost& host, const model::GameContext& context, const QString& gameName, int baseCode,
                    const model::WizardPages& pages, const catalog::WizardChoices& initial, QWidget* parent);

    const std::optional<catalog::NewCustomGame>& NewGame() const { return newGame_; }

    // The parts tests drive.
    int CurrentPage() const;
    QPushButton& BackButton() const { return *back_; }
    QPushButton& NextButton() const { return *next_; }
    QLineEdit& NameBox() const { return *name_; }
    QLabel& TotalDealsLabel() const { return *totalDeals_; }

private:
    QWidget* BuildStartPage();
    QWidget* BuildFoundationsPage();
    QWidget* BuildTableauPage();
    QWidget* BuildStockPage();
    QWidget* BuildRedealPage();
    QWidget* BuildFinishPage();
    // A question and its choices; the buttons are numbered by the wizard's values.
    QWidget* ChoiceGroup(QButtonGroup*& group, const QString& question,
                         const std::vector<std::pair<QString, int>>& choices, const char* namePrefix,
                         const std::vector<const char*>& names);
    // A number box with its up and down arrows; 0 typed becomes 1.
    QWidget* NumberBox(QLineEdit*& box, const char* boxName, const char* arrowsName, int highest);
    void SetChoices(const catalog::WizardChoices& choices);
    void CloseUnofferedChoices();
    void ShowPage(int page);
    void GoNext();
    // The number in the box, or the message and the box focused.
    std::optional<int> NumberIn(QLineEdit& box, int highest);
    bool PageNumbersValid(int page);
    std::optional<catalog::WizardChoices> CollectChoices();
    std::optional<catalog::RedealChoice> CurrentRedeal() const;
    void RefreshTotalDeals();
    void Finish();

    QtHost& host_;
    const model::GameContext& context_;
    QString gameName_;
    int baseCode_;
    model::WizardPages pages_;
    std::optional<catalog::NewCustomGame> newGame_;

    QStackedWidget* stack_ = nullptr;
    QLabel* caption_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QButtonGroup* foundationDirection_ = nullptr;
    QButtonGroup* foundationMethod_ = nullptr;
    QButtonGroup* tableauDirection_ = nullptr;
    QButtonGroup* tableauMethod_ = nullptr;
    QButtonGroup* emptyTableau_ = nullptr;
    QButtonGroup* redeal_ = nullptr;
    QLineEdit* cards_ = nullptr;
    QLineEdit* redeals_ = nullptr;
    QLabel* totalDeals_ = nullptr;
    QLineEdit* name_ = nullptr;
};

} // namespace cw::gui
