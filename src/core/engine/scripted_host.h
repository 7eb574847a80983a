#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/scored_lines.h"

namespace cw::engine {

// A host for tests and tools: questions take their answers from a script, and every message,
// sound, beep and redraw is written down so that a test can check what the player would have seen.
class ScriptedHost : public IHost {
public:
    struct Message {
        MessageKind kind;
        std::string text;
        std::string title;
        bool asked; // a question rather than a plain message
    };

    // Answers for the next questions, in order. When the script runs out, questions get
    // fallbackAnswer (OK/Yes unless set otherwise) and are counted in unscriptedQuestions.
    void Script(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }
    Answer fallbackAnswer = Answer::Ok;

    void Tell(MessageKind kind, std::string_view text, std::string_view title) override {
        messages.push_back({kind, std::string(text), std::string(title), false});
    }
    Answer Ask(MessageKind kind, std::string_view text, Buttons buttons) override {
        messages.push_back({kind, std::string(text), {}, true});
        if (answers_.empty()) {
            ++unscriptedQuestions;
            return Fallback(buttons);
        }
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void Beep() override { ++beeps; }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    void StopSound() override { ++soundStops; }
    void Redraw(const RedrawRequest& request) override { redraws.push_back(request); }
    void Wait(std::chrono::milliseconds duration) override { waited += duration; }
    void SetBusy(bool busy) override { busyNow = busy; }
    void RunWinningAnimation() override { ++winningAnimations; }
    void ShowGameWon() override { ++gameWonDialogs; }
    void AnnounceHand(const ScoredHand& hand) override {
        announcements.push_back({std::string(hand.name), hand.points, hand.total});
    }
    void ShowCribbageSquare(const CribbageSquare& square) override { cribbageSheets.push_back(square); }

    struct Announcement {
        std::string name;
        int points;
        int total;
        friend bool operator==(const Announcement&, const Announcement&) = default;
    };

    // The texts of every message and question, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Message& message : messages)
            texts.push_back(message.text);
        return texts;
    }
    void ClearRecords() {
        messages.clear();
        sounds.clear();
        redraws.clear();
        beeps = 0;
    }

    std::vector<Message> messages;
    std::vector<std::string> sounds;
    std::vector<RedrawRequest> redraws;
    std::vector<Announcement> announcements;
    std::vector<CribbageSquare> cribbageSheets;
    std::chrono::milliseconds waited{0};
    int beeps = 0;
    int soundStops = 0;
    int unscriptedQuestions = 0;
    int winningAnimations = 0;
    int gameWonDialogs = 0;
    bool busyNow = false;

private:
    // The fallback as one of the buttons offered: OK stands for Yes and Cancel for No.
    Answer Fallback(Buttons buttons) const {
        const bool positive = fallbackAnswer == Answer::Ok || fallbackAnswer == Answer::Yes;
        switch (buttons) {
        case Buttons::OkCancel:
            return positive ? Answer::Ok : Answer::Cancel;
        case Buttons::YesNo:
            return positive ? Answer::Yes : Answer::No;
        case Buttons::YesNoCancel:
            return fallbackAnswer == Answer::Ok ? Answer::Yes : fallbackAnswer;
        }
        return fallbackAnswer;
    }

    std::deque<Answer> answers_;
};

} // namespace cw::engine
