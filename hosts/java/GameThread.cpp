/*
 * One mutex guards both the owner's id and the waiting reports, and a default id means that no
 * game runs.
 */
#include "GameThread.h"

#include <utility>

namespace jvm {

GameThread::Where GameThread::where() const {
    const std::scoped_lock lock(mutex_);
    if (owner_ == std::thread::id()) return Where::Nowhere;
    return owner_ == std::this_thread::get_id() ? Where::Here : Where::Elsewhere;
}

bool GameThread::claim() {
    const std::scoped_lock lock(mutex_);
    if (owner_ != std::thread::id() && owner_ != std::this_thread::get_id()) return false;
    owner_ = std::this_thread::get_id();
    return true;
}

void GameThread::release() {
    const std::scoped_lock lock(mutex_);
    owner_ = std::thread::id();
    waiting_.clear();
}

void GameThread::post(Report report) {
    const std::scoped_lock lock(mutex_);
    // Tested under the lock that `release` takes, so nothing joins the list between its clearing
    // and the next claim.
    if (owner_ != std::thread::id()) waiting_.push_back(std::move(report));
}

std::vector<GameThread::Report> GameThread::take() {
    const std::scoped_lock lock(mutex_);
    // The lock covers only the swap, so the caller works through the reports while other threads
    // post new ones.
    return std::exchange(waiting_, {});
}

}  // namespace jvm
