#pragma once

#include "cardlib/CardLibrary.h"
#include "common/RuntimeError.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::testing {

// A card library in front of a real one. It passes every call through, counts
// the calls of each operation, keeps a log of them with their integer
// arguments, and can be told to throw a RuntimeError instead of making a
// chosen call, so a test can put a run-time error into any handler:
//
//     FailingCardLibrary failing(lib);
//     failing.FailOn("DealCard", 2);   // the second DealCard from now fails
//
// Operations are named as in CardLibrary ("GetCardY", "EndBlockDrag", ...).
// The failing call does not reach the real library.
class FailingCardLibrary final : public CardLibrary {
public:
    struct Call {
        std::string operation;
        std::vector<int> args; // hWnd left out; a stack as n, x, y
    };

    explicit FailingCardLibrary(CardLibrary& inner) : inner_(inner) {}

    // The nth call of the operation made after this (1 = the next one) throws
    // a RuntimeError with the given description. Call again for more failures.
    void FailOn(const std::string& operation, int nth, std::string description = "")
    {
        if (description.empty())
            description = "Injected failure in " + operation;
        failures_[{operation, calls_[operation] + nth}] = std::move(description);
    }

    // Calls made so far, the failed ones included.
    int Calls(const std::string& operation) const
    {
        auto it = calls_.find(operation);
        return it == calls_.end() ? 0 : it->second;
    }
    int Failed() const { return failed_; }

    // From now on each call fails when the chooser says so (it is asked once
    // per call, with the operation's name), as long as failing is on.
    void FailWhen(std::function<bool(const char* operation)> chooser) { chooser_ = std::move(chooser); }
    void SetFailing(bool on) { failing_ = on; }
    bool Failing() const { return failing_; }

    const std::vector<Call>& Log() const { return log_; }
    // A long run keeps no log at all.
    void StopLogging() { logging_ = false; }
    // Only the calls of these operations go to the log (all of them when empty).
    void LogOnly(std::set<std::string> operations) { logged_ = std::move(operations); }
    void ClearLog() { log_.clear(); }

    int InitializeDeck(HWnd hWnd) override
    {
        pass("InitializeDeck", {});
        return inner_.InitializeDeck(hWnd);
    }
    void SetDefaultValues() override
    {
        pass("SetDefaultValues", {});
        inner_.SetDefaultValues();
    }

    void DealCard(HWnd hWnd, int card, int x, int y) override
    {
        pass("DealCard", {card, x, y});
        inner_.DealCard(hWnd, card, x, y);
    }
    void DrawCard(HWnd hWnd, int card, int x, int y) override
    {
        pass("DrawCard", {card, x, y});
        inner_.DrawCard(hWnd, card, x, y);
    }
    void DrawBack(HWnd hWnd, int design, int x, int y) override
    {
        pass("DrawBack", {design, x, y});
        inner_.DrawBack(hWnd, design, x, y);
    }
    void DrawSymbol(HWnd hWnd, int symbol, int x, int y) override
    {
        pass("DrawSymbol", {symbol, x, y});
        inner_.DrawSymbol(hWnd, symbol, x, y);
    }
    void RemoveCard(HWnd hWnd, int card) override
    {
        pass("RemoveCard", {card});
        inner_.RemoveCard(hWnd, card);
    }

    int GetCardX(int card) const override
    {
        pass("GetCardX", {card});
        return inner_.GetCardX(card);
    }
    int GetCardY(int card) const override
    {
        pass("GetCardY", {card});
        return inner_.GetCardY(card);
    }
    int GetCardValue(int card) const override
    {
        pass("GetCardValue", {card});
        return inner_.GetCardValue(card);
    }
    int GetCardSuit(int card) const override
    {
        pass("GetCardSuit", {card});
        return inner_.GetCardSuit(card);
    }
    int GetCardColor(int card) const override
    {
        pass("GetCardColor", {card});
        return inner_.GetCardColor(card);
    }

    void SetUser3(int card, int value) override
    {
        pass("SetUser3", {card, value});
        inner_.SetUser3(card, value);
    }
    int GetUser3(int card) const override
    {
        pass("GetUser3", {card});
        return inner_.GetUser3(card);
    }
    void SetUser4(int card, int value) override
    {
        pass("SetUser4", {card, value});
        inner_.SetUser4(card, value);
    }
    int GetUser4(int card) const override
    {
        pass("GetUser4", {card});
        return inner_.GetUser4(card);
    }

    void AdjustCardBlocked(int card, int flag) override
    {
        pass("AdjustCardBlocked", {card, flag});
        inner_.AdjustCardBlocked(card, flag);
    }
    int GetCardBlocked(int card) const override
    {
        pass("GetCardBlocked", {card});
        return inner_.GetCardBlocked(card);
    }
    void SetCardDisabled(int card, int flag) override
    {
        pass("SetCardDisabled", {card, flag});
        inner_.SetCardDisabled(card, flag);
    }
    int IsCardDisabled(int card) const override
    {
        pass("IsCardDisabled", {card});
        return inner_.IsCardDisabled(card);
    }

    int PointInFreeCard(int x, int y) const override
    {
        pass("PointInFreeCard", {x, y});
        return inner_.PointInFreeCard(x, y);
    }
    int PointInCardTop(int x, int y) const override
    {
        pass("PointInCardTop", {x, y});
        return inner_.PointInCardTop(x, y);
    }

    int InitDrag(HWnd hWnd, int x, int y) override
    {
        pass("InitDrag", {x, y});
        return inner_.InitDrag(hWnd, x, y);
    }
    void DoDrag(HWnd hWnd, int x, int y) override
    {
        pass("DoDrag", {x, y});
        inner_.DoDrag(hWnd, x, y);
    }
    int DroppedOn(int x, int y) const override
    {
        pass("DroppedOn", {x, y});
        return inner_.DroppedOn(x, y);
    }
    int EndDrag(HWnd hWnd, int x, int y) override
    {
        pass("EndDrag", {x, y});
        return inner_.EndDrag(hWnd, x, y);
    }
    void ReturnDrag(HWnd hWnd, int card, int x, int y) override
    {
        pass("ReturnDrag", {card, x, y});
        inner_.ReturnDrag(hWnd, card, x, y);
    }
    void AbortDrag() override
    {
        pass("AbortDrag", {});
        inner_.AbortDrag();
    }

    void BlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y) override
    {
        pass("BlockDrag", {n, x, y});
        inner_.BlockDrag(hWnd, cards, n, x, y);
    }
    int EndBlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y) override
    {
        pass("EndBlockDrag", {n, x, y});
        return inner_.EndBlockDrag(hWnd, cards, n, x, y);
    }
    void ReturnBlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y) override
    {
        pass("ReturnBlockDrag", {n, x, y});
        inner_.ReturnBlockDrag(hWnd, cards, n, x, y);
    }

private:
    // Counts and logs the call, then throws if it is one chosen to fail. The
    // getters are const in the interface, so the bookkeeping is mutable.
    void pass(const char* operation, std::vector<int> args) const
    {
        int number = ++calls_[operation];
        if (logging_ && (logged_.empty() || logged_.count(operation) != 0))
            log_.push_back({operation, std::move(args)});
        if (failing_ && chooser_ && chooser_(operation)) {
            ++failed_;
            throw RuntimeError(std::string("Injected failure in ") + operation);
        }
        auto failure = failures_.find({operation, number});
        if (failure != failures_.end()) {
            ++failed_;
            throw RuntimeError(failure->second);
        }
    }

    CardLibrary& inner_;
    mutable std::map<std::string, int> calls_;
    mutable std::vector<Call> log_;
    mutable int failed_ = 0;
    std::map<std::pair<std::string, int>, std::string> failures_;
    std::set<std::string> logged_;
    bool logging_ = true;
    bool failing_ = true;
    std::function<bool(const char*)> chooser_;
};

} // namespace quorvel::testing
