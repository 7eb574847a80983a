#include "dialogs/rules_wizard_dialog.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/host.h"
#include "model/fixed_fields.h"
#include "ui/latin1_text.h"
#include "ui/qt_host.h"

namespace cw::gui {

namespace {

constexpr std::array<const char*, TfrmWizardRules::PageCount> PageCaptions = {
    "Start", "Foundations", "Tableau", "Stock", "Redeal", "Finish"};
constexpr int MostCardsPerClick = 999;
constexpr int MostRedeals = 998; // the deals in all must fit three digits
constexpr const char* NotLatin1 = "A game name can hold only letters of Western European languages.";
constexpr int TextWidth = 460;

const std::vector<std::pair<QString, int>> Directions = {{"&Up", 0}, {"&Down", 1}, {"U&p or Down", 2}};
const std::vector<std::pair<QString, int>> Methods = {{"In &suit", 0},
                                                      {"&Regardless of suit", 2},
                                                      {"In  a&lternating colors", 1},
                                                      {"O&n any suit but its own", 4},
                                                      {"In &color", 3}};

QLabel* Text(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

void Check(QButtonGroup& group, std::optional<int> id) {
    if (QAbstractButton* button = id ? group.button(*id) : nullptr)
        button->setChecked(true);
}

std::optional<int> Checked(const QButtonGroup& group) {
    const int id = group.checkedId();
    return id < 0 ? std::nullopt : std::optional<int>(id);
}

// A choice the game kind does not let the player change: shown, greyed and empty.
void Close(QButtonGroup& group) {
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) {
        button->setChecked(false);
        button->setEnabled(false);
    }
    group.setExclusive(true);
}

} // namespace

TfrmWizardRules::TfrmWizardRules(QtHost& host, const model::GameContext& context, const QString& gameName,
                                 int baseCode, const model::WizardPages& pages,
                                 const catalog::WizardChoices& initial, QWidget* parent)
    : QDialog(parent), host_(host), context_(context), gameName_(gameName), baseCode_(baseCode),
      pages_(pages) {
    setObjectName("frmWizardRules");
    setWindowTitle("Rules Wizard [" + gameName + "]");
    auto* layout = new QVBoxLayout(this);
    caption_ = new QLabel(this);
    caption_->setObjectName("lblPageCaption");
    QFont bold = caption_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    caption_->setFont(bold);
    layout->addWidget(caption_);
    stack_ = new QStackedWidget(this);
    stack_->setObjectName("Notebook1");
    for (QWidget* page : {BuildStartPage(), BuildFoundationsPage(), BuildTableauPage(), BuildStockPage(),
                          BuildRedealPage(), BuildFinishPage()})
        stack_->addWidget(page);
    layout->addWidget(stack_, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* buttons = new QHBoxLayout;
    back_ = new QPushButton("< &Back", this);
    back_->setObjectName("btnBack");
    next_ = new QPushButton("&Next >", this);
    next_->setObjectName("btnNext");
    next_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("btnCancel");
    buttons->addStretch(1);
    buttons->addWidget(back_);
    buttons->addWidget(next_);
    buttons->addSpacing(8);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(back_, &QPushButton::clicked, this, [this] { ShowPage(CurrentPage() - 1); });
    connect(next_, &QPushButton::clicked, this, &TfrmWizardRules::GoNext);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    SetChoices(initial);
    CloseUnofferedChoices();
    RefreshTotalDeals();
    ShowPage(StartPage);
}

QWidget* TfrmWizardRules::BuildStartPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* welcome = Text("Welcome to the Rules Wizard", page);
    QFont big = welcome->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    welcome->setFont(big);
    column->addWidget(welcome);
    column->addSpacing(8);
    column->addWidget(Text("This wizard makes a new game from the game you are playing. You can set:", page));
    column->addWidget(Text("   \u2022 the direction and the method of building on the foundations,\n"
                           "   \u2022 the direction and the method of building on the tableau,\n"
                           "   \u2022 the card(s) that can fill an empty tableau pile,\n"
                           "   \u2022 the number of cards dealt from the stock by one click,\n"
                           "   \u2022 the number of redeals of the stock.",
                           page));
    column->addSpacing(8);
    column->addWidget(Text("The new game will be added to the \"Customized games\" folder of the "
                           "\"Open a game\" dialog box.",
                           page));
    column->addStretch(1);
    return page;
}

QWidget* TfrmWizardRules::ChoiceGroup(QButtonGroup*& group, const QString& question,
                                      const std::vector<std::pair<QString, int>>& choices,
                                      const char* namePrefix, const std::vector<const char*>& names) {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 4);
    column->addWidget(Text(question, box));
    group = new QButtonGroup(box);
    for (size_t i = 0; i < choices.size(); ++i) {
        auto* button = new QRadioButton(choices[i].first, box);
        button->setObjectName(QString(namePrefix) + names[i]);
        group->addButton(button, choices[i].second);
        auto* indented = new QHBoxLayout;
        indented->addSpacing(16);
        indented->addWidget(button, 1);
        column->addLayout(indented);
    }
    return box;
}

QWidget* TfrmWizardRules::BuildFoundationsPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->addWidget(ChoiceGroup(foundationDirection_,
                                  "In which direction do you want to build the foundation pile(s)?",
                                  Directions, "rb_Found_", {"Up", "Down", "UpOrDown"}));
    column->addWidget(ChoiceGroup(
        foundationMethod_, "What method of building do you want to apply to the foundation piles(s)?",
        Methods, "rb_Found_", {"Suit", "Regardl", "Alternating", "AnyButOwn", "Color"}));
    column->addStretch(1);
    return page;
}

QWidget* TfrmWizardRules::BuildTableauPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->addWidget(ChoiceGroup(tableauDirection_,
                                  "In which direction do you want to build the tableau pile(s)?", Directions,
                                  "rb_Tabl_", {"Up", "Down", "UpOrDown"}));
    column->addWidget(
        ChoiceGroup(tableauMethod_, "What method of building do you want to apply to the tableau piles(s)?",
                    Methods, "rb_Tabl_", {"Suit", "Regardl", "Alternating", "AnyButOwn", "Color"}));
    using Choice = catalog::EmptyTableauChoice;
    column->addWidget(
        ChoiceGroup(emptyTableau_, "With which card do you want to fill the empty tableau piles?",
                    {{"&Any card or legal sequence", static_cast<int>(Choice::Any)},
                     {"&King only or a pile with a King at the top. Or 1 rank below the base card",
                      static_cast<int>(Choice::King)},
                     {"N&one (spaces cannot be filled)", static_cast<int>(Choice::None)}},
                    "rb_Tabl_Spaces_", {"Any", "King", "None"}));
    column->addStretch(1);
    return page;
}

QWidget* TfrmWizardRules::NumberBox(QLineEdit*& box, const char* boxName, const char* arrowsName,
                                    int highest) {
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    box = new QLineEdit(holder);
    box->setObjectName(boxName);
    box->setMaxLength(3);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000") + 16);
    auto* arrows = new QWidget(holder);
    arrows->setObjectName(arrowsName);
    auto* pair = new QVBoxLayout(arrows);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(0);
    QLineEdit* edit = box;
    for (const int step : {1, -1}) {
        auto* arrow = new QToolButton(arrows);
        arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(16, box->sizeHint().height() / 2);
        arrow->setFocusPolicy(Qt::NoFocus);
        pair->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [edit, step, highest] {
            const int value = model::ParseNumber(ToLatin1(edit->text())).value_or(1);
            edit->setText(QString::number(std::clamp(value + step, 1, highest)));
        });
    }
    connect(box, &QLineEdit::textEdited, this, [edit](const QString& text) {
        if (text == "0")
            edit->setText("1");
    });
    connect(box, &QLineEdit::textChanged, this, [this] { RefreshTotalDeals(); });
    row->addWidget(box);
    row->addWidget(arrows);
    row->addStretch(1);
    return holder;
}

QWidget* TfrmWizardRules::BuildStockPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->addWidget(
        Text("What is the number of card(s) do you want to deal to the waste pile by clicking once "
             "on the stock?",
             page));
    auto* row = new QHBoxLayout;
    auto* label = new QLabel("Number of card(s):", page);
    row->addSpacing(16);
    row->addWidget(label);
    row->addWidget(NumberBox(cards_, "edtCardsShuffeled", "spnCardsShuffeled", MostCardsPerClick));
    label->setBuddy(cards_);
    column->addLayout(row);
    column->addStretch(1);
    return page;
}

QWidget* TfrmWizardRules::BuildRedealPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->addWidget(Text("How many redeals of the stock do you want to allow for this game?", page));
    redeal_ = new QButtonGroup(page);
    using Kind = catalog::RedealKind;
    auto radio = [&](const QString& caption, const char* name, Kind kind) {
        auto* button = new QRadioButton(caption, page);
        button->setObjectName(name);
        redeal_->addButton(button, static_cast<int>(kind));
        return button;
    };
    auto indent = [&](QWidget* first, QWidget* second = nullptr) {
        auto* row = new QHBoxLayout;
        row->addSpacing(16);
        row->addWidget(first);
        if (second)
            row->addWidget(second);
        row->addStretch(1);
        column->addLayout(row);
    };
    indent(radio("&Unlimited redeals", "rb_Redeal_Unlimited", Kind::Unlimited));
    indent(radio("Specified nu&mber:", "rb_Redeal_Specified", Kind::Specified),
           NumberBox(redeals_, "edtRedealsNumber", "spnRedealsNumber", MostRedeals));
    indent(radio("No redeals (&only 1 deal)", "rb_Redeal_None", Kind::None));
    totalDeals_ = new QLabel(page);
    totalDeals_->setObjectName("lblTotalDeals");
    totalDeals_->setMinimumWidth(totalDeals_->fontMetrics().horizontalAdvance("(999 deals in all)"));
    indent(totalDeals_);
    connect(redeal_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            RefreshTotalDeals();
    });
    column->addStretch(1);
    return page;
}

QWidget* TfrmWizardRules::BuildFinishPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* label = new QLabel("Type a name for the new game:", page);
    name_ = new QLineEdit(gameName_, page);
    name_->setObjectName("edtName");
    name_->setMaxLength(50);
    label->setBuddy(name_);
    column->addWidget(label);
    column->addWidget(name_);
    column->addSpacing(8);
    column->addWidget(Text("The game " + gameName_ +
                               " stays as it is: the new game is a game of its own, "
                               "with statistics of its own.",
                           page));
    column->addWidget(Text("The new game will appear in the \"Customized games\" folder of the "
                           "\"Open a game\" dialog box.",
                           page));
    column->addStretch(1);
    page->setMinimumWidth(TextWidth);
    return page;
}

void TfrmWizardRules::SetChoices(const catalog::WizardChoices& choices) {
    cards_->setText(QString::number(choices.cardsPerClick.value_or(1)));
    const catalog::RedealChoice redeal = choices.redeal.value_or(catalog::RedealChoice{});
    Check(*redeal_, static_cast<int>(redeal.kind));
    redeals_->setText(QString::number(redeal.kind == catalog::RedealKind::Specified ? redeal.redeals : 1));
    Check(*emptyTableau_,
          choices.emptyTableau ? std::optional<int>(static_cast<int>(*choices.emptyTableau)) : std::nullopt);
    Check(*tableauDirection_, choices.tableauDirection);
    Check(*tableauMethod_, choices.tableauMethod);
    Check(*foundationDirection_, choices.foundationDirection);
    Check(*foundationMethod_, choices.foundationMethod);
}

void TfrmWizardRules::CloseUnofferedChoices() {
    const std::pair<bool, QButtonGroup*> groups[] = {{pages_.foundationDirection, foundationDirection_},
                                                     {pages_.foundationMethod, foundationMethod_},
                                                     {pages_.tableauDirection, tableauDirection_},
                                                     {pages_.tableauMethod, tableauMethod_},
                                                     {pages_.emptyTableau, emptyTableau_},
                                                     {pages_.redeal, redeal_}};
    for (const auto& [open, group] : groups)
        if (!open)
            Close(*group);
    // A box is greyed with its arrows: they share a holder.
    if (!pages_.stock) {
        cards_->clear();
        cards_->parentWidget()->setEnabled(false);
    }
    if (!pages_.redeal) {
        redeals_->clear();
        redeals_->parentWidget()->setEnabled(false);
    }
}

int TfrmWizardRules::CurrentPage() const {
    return stack_->currentIndex();
}

void TfrmWizardRules::ShowPage(int page) {
    page = std::clamp(page, 0, PageCount - 1);
    stack_->setCurrentIndex(page);
    caption_->setText(PageCaptions[static_cast<size_t>(page)]);
    back_->setEnabled(page != StartPage);
    next_->setText(page == FinishPage ? "&Finish" : "&Next >");
    if (page == FinishPage)
        name_->setFocus();
}

std::optional<int> TfrmWizardRules::NumberIn(QLineEdit& box, int highest) {
    const std::string text = ToLatin1(box.text().trimmed());
    const std::optional<int> value = model::AllDigits(text) ? model::ParseNumber(text) : std::nullopt;
    if (value && *value >= 1 && *value <= highest)
        return value;
    engine::Warn(host_, catalog::WizardText::NumbersOnly);
    box.setFocus();
    return std::nullopt;
}

bool TfrmWizardRules::PageNumbersValid(int page) {
    if (page == StockPage && pages_.stock)
        return NumberIn(*cards_, MostCardsPerClick).has_value();
    if (page == RedealPage && redeal_->checkedId() == static_cast<int>(catalog::RedealKind::Specified))
        return NumberIn(*redeals_, MostRedeals).has_value();
    return true;
}

void TfrmWizardRules::GoNext() {
    const int page = CurrentPage();
    if (page == StartPage && !pages_.AnyOpen()) {
        engine::Inform(host_, ToLatin1("The game " + gameName_ + " " + "can't be customized."));
        return;
    }
    if (!PageNumbersValid(page))
        return;
    if (page == FinishPage)
        Finish();
    else
        ShowPage(page + 1);
}

std::optional<catalog::RedealChoice> TfrmWizardRules::CurrentRedeal() const {
    const int id = redeal_->checkedId();
    if (id < 0)
        return std::nullopt;
    catalog::RedealChoice redeal{static_cast<catalog::RedealKind>(id), 1};
    if (redeal.kind == catalog::RedealKind::Specified)
        redeal.redeals = model::ParseNumber(ToLatin1(redeals_->text())).value_or(0);
    return redeal;
}

void TfrmWizardRules::RefreshTotalDeals() {
    if (!totalDeals_ || !redeal_)
        return;
    const std::optional<catalog::RedealChoice> redeal = CurrentRedeal();
    const bool shown = redeal && (redeal->kind != catalog::RedealKind::Specified || redeal->redeals > 0);
    totalDeals_->setText(shown ? FromLatin1(catalog::DealsInAllText(*redeal)) : QString());
}

std::optional<catalog::WizardChoices> TfrmWizardRules::CollectChoices() {
    catalog::WizardChoices choices;
    if (pages_.stock) {
        const std::optional<int> cards = NumberIn(*cards_, MostCardsPerClick);
        if (!cards)
            return std::nullopt;
        choices.cardsPerClick = cards;
    }
    if (std::optional<catalog::RedealChoice> redeal = CurrentRedeal(); redeal && pages_.redeal) {
        if (redeal->kind == catalog::RedealKind::Specified) {
            const std::optional<int> redeals = NumberIn(*redeals_, MostRedeals);
            if (!redeals)
                return std::nullopt;
            redeal->redeals = *redeals;
        }
        choices.redeal = redeal;
    }
    if (const std::optional<int> empty = Checked(*emptyTableau_))
        choices.emptyTableau = static_cast<catalog::EmptyTableauChoice>(*empty);
    choices.tableauDirection = Checked(*tableauDirection_);
    choices.tableauMethod = Checked(*tableauMethod_);
    choices.foundationDirection = Checked(*foundationDirection_);
    choices.foundationMethod = Checked(*foundationMethod_);
    return choices;
}

void TfrmWizardRules::Finish() {
    const QString text = name_->text();
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; })) {
        engine::Warn(host_, NotLatin1);
        name_->setFocus();
        return;
    }
    const std::string name = ToLatin1(text);
    if (const std::optional<std::string> problem = catalog::NameProblem(context_, name)) {
        engine::Warn(host_, *problem);
        name_->setFocus();
        return;
    }
    const std::optional<catalog::WizardChoices> choices = CollectChoices();
    if (!choices)
        return;
    model::Result<catalog::NewCustomGame> made = catalog::AddCustomGame(context_, name, baseCode_, *choices);
    if (!made) {
        engine::Warn(host_, made.Failure().message);
        return;
    }
    newGame_ = *made;
    accept();
}

} // namespace cw::gui
